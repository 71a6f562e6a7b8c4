/*
 * Fires one projectile from each barrel per attack and aims the whole turret from a single shared
 * point. Sound and muzzle effect play once per attack, however many barrels there are.
 */
#include "game/turrets/TurretUnitMultiBarrel.h"

#include "engine/core/GameObject.h"
#include "game/core/MathFunctions.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurretUnitMultiBarrel)

void TurretUnitMultiBarrel::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("initialSpawnPoints", initialSpawnPoints);
    v("aimPoint", aimPoint);
}

void TurretUnitMultiBarrel::AngleAtTarget(Vec3 p) {
    const float a = MathFunctions::GetAngle(PointOf(aimPoint.Get()), p);
    GameObject* part = rotate && rotatingObject ? rotatingObject.Get() : &gameObject();
    ApplyAim(a, *part);
}

void TurretUnitMultiBarrel::Attack() {
    PlaySound(attackSounds);
    SpawnAttackEffect(aimPoint.Get());
    // Loops over a copy, so a change to initialSpawnPoints during a launch cannot invalidate the
    // iteration.
    for (const auto& barrel : std::vector<Ref<GameObject>>(initialSpawnPoints))
        FireProjectile(barrel.Get());
}

void TurretUnitMultiBarrel::FireProjectile(const GameObject* spawnPoint) {
    LaunchFrom(spawnPoint);
}

} // namespace tf::game
