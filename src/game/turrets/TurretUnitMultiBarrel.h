#pragma once
// TurretUnitMultiBarrel: a turret with several barrels that all fire at each shot, each barrel with its own
// damage roll. It aims from `aimPoint` instead of a muzzle.
#include <vector>

#include "game/turrets/TurretUnit.h"

namespace tf::game {

class TurretUnitMultiBarrel : public TurretUnit {
    TF_COMPONENT(TurretUnitMultiBarrel, TurretUnit)
public:
    std::vector<Ref<GameObject>> initialSpawnPoints; // one muzzle per barrel, in firing order
    Ref<GameObject> aimPoint;                        // the point the aim is measured from

    void VisitFields(FieldVisitor& v) override;

    // Sound, the muzzle effect at the aim point, then one projectile from every barrel.
    void Attack() override;
    // The angle is measured from aimPoint; the rotating part (or the turret itself) turns.
    void AngleAtTarget(Vec3 p) override;
    // One projectile created at and aimed from `spawnPoint`.
    void FireProjectile(const GameObject* spawnPoint);
    using TurretUnit::FireProjectile;
};

} // namespace tf::game
