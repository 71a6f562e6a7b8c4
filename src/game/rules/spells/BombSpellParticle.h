#pragma once
// BombSpellParticle: a spinning bomb falling straight down; only the ground stops it, where it explodes into
// area damage against the enemy, credited to its spell.
#include "game/rules/spells/WorldSpellParticle.h"

namespace tf::game {

class BombSpellParticle : public WorldSpellParticle {
    TF_COMPONENT(BombSpellParticle, WorldSpellParticle)
public:
    float rotationSpeed = 0;             // degrees per second
    Ref<GameObject> explosion;           // template carrying an ExplosionDamage
    float explosionHeightDifference = 0; // the explosion appears this far above the bomb

    void VisitFields(FieldVisitor& v) override;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void HitGround(GameObject& objectHit) override;
};

} // namespace tf::game
