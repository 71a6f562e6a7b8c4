/*
 * Truncates each shot's roll to whole points, so 12.9 deals 12; without a target the sound and
 * effect still play.
 */
#include "game/rules/turrets/TurretGunUnit.h"

#include "engine/core/GameObject.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurretGunUnit)

void TurretGunUnit::Attack() {
    PlaySound(attackSounds);
    const int damage = static_cast<int>(RollDamage());
    if (BaseUnit* target = currentTarget.Get()) target->TakeDamage(static_cast<float>(damage), this);
    SpawnAttackEffect(initialSpawnPoint.Get());
}

} // namespace tf::game
