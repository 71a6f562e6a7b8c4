/*
 * Rolls the throw's damage, hands it to LaunchProjectile, and plays the attack sounds only when
 * that reports success.
 */
#include "game/rules/units/ThrowingUnit.h"

#include "engine/core/Random.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ThrowingUnit)

void ThrowingUnit::FireProjectile() {
    const int r = damageVariant > 0 ? Random::Current().Range(0, damageVariant) : 0;
    if (!LaunchProjectile(static_cast<float>(baseDamage + r))) return;
    PlaySound(rangedAttackSounds);
}

} // namespace tf::game
