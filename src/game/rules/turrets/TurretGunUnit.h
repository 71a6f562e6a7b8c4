#pragma once
// TurretGunUnit: a turret that hits its target directly at the shot, whatever the distance to the aim
// point; it fires no projectile.
#include "game/rules/turrets/TurretUnit.h"

namespace tf::game {

class TurretGunUnit : public TurretUnit {
    TF_COMPONENT(TurretGunUnit, TurretUnit)
public:
    // Sound, then trunc(DamageBonus x (baseDamage + roll)) to the current target at once, then the muzzle
    // effect.
    void Attack() override;
};

} // namespace tf::game
