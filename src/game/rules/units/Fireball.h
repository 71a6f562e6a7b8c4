#pragma once
// Fireball: shot level, barely dropping. At a hit or landing it disappears, its fire effect bursts one unit
// ahead of it (laid flat at 45 degrees on the ground) and it goes 4 seconds later.
#include "game/rules/units/Projectile.h"

namespace tf::game {

class Fireball : public Projectile {
    TF_COMPONENT(Fireball, Projectile)
public:
    Ref<GameObject> hitParticleEffect; // template created one unit ahead of the ball (optional)
    bool AI = false;                   // the side that shot it, for the placement of the effect

    void VisitFields(FieldVisitor& v) override;
    void Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) override;
    void Update() override;
    void HitObject(Transform& objectHit) override;
    void HitGround(Transform& objectHit) override;

private:
    GameObject* SpawnEffect();
};

} // namespace tf::game
