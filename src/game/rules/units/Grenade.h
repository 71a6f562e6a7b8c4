#pragma once
// Grenade: thrown at a random whole angle from 95 to 107 degrees (a little above level) on a falling path.
// A hit on a unit or base bursts into its explosion effect; one that lands on the ground is a dud. Either
// way it disappears and goes 4 seconds later.
#include "game/rules/units/Projectile.h"

namespace tf::game {

class Grenade : public Projectile {
    TF_COMPONENT(Grenade, Projectile)
public:
    Ref<GameObject> explosionEffect; // template created unrotated at a hit (optional)

    void VisitFields(FieldVisitor& v) override;
    void Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) override;
    void Update() override;
    void HitObject(Transform& objectHit) override;
    void HitGround(Transform& objectHit) override;
};

} // namespace tf::game
