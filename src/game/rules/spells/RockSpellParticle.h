#pragma once
// RockSpellParticle: a rock falling at a random tilt; only the ground stops it, where it explodes into area
// damage against the enemy, louder the lower it lands.
#include "game/rules/spells/WorldSpellParticle.h"

namespace tf::game {

class RockSpellParticle : public WorldSpellParticle {
    TF_COMPONENT(RockSpellParticle, WorldSpellParticle)
public:
    float angleVariance = 0;       // degrees
    Ref<GameObject> explosion;     // template carrying an ExplosionDamage
    float spawnSoundVolume = 0.3f; // volume of the spawn sound
    float impactSoundVolume =
        0.5f; // volume of the impact sound at height 11 (it grows by 1/20 per unit lower)

    void VisitFields(FieldVisitor& v) override;

    void Setup(bool isAI, BaseSpell* newParentSpell) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void HitGround(GameObject& objectHit) override;
};

} // namespace tf::game
