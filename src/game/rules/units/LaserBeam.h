#pragma once
// LaserBeam: shot level with no drop. A hit on a unit or base makes it vanish (its object goes 4 seconds
// later); on the ground it only stops, and stays where it stopped.
#include "game/rules/units/Projectile.h"

namespace tf::game {

class LaserBeam : public Projectile {
    TF_COMPONENT(LaserBeam, Projectile)
public:
    void Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) override;
    void HitObject(Transform& objectHit) override;
};

} // namespace tf::game
