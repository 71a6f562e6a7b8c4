#pragma once
// TurretUnitMultiBarrel: a turret with several barrels that all fire at each shot, each barrel with its own
// damage roll. It aims from `aimPoint` instead of a muzzle. With a `barrelSpread` the volley fans out: the
// middle of the barrel row shoots straight at the aim point and each barrel further out is turned that many
// more degrees away from it, on its own side of the aim line, so no two shots cross.
#include <vector>

#include "game/rules/turrets/TurretUnit.h"

namespace tf::game {

class TurretUnitMultiBarrel : public TurretUnit {
    TF_COMPONENT(TurretUnitMultiBarrel, TurretUnit)
public:
    std::vector<Ref<GameObject>> initialSpawnPoints; // one muzzle per barrel, in firing order
    Ref<GameObject> aimPoint;                        // the point the aim is measured from
    float barrelSpread = 0; // degrees between neighbouring barrels' shots (0: all at the aim point)

    void VisitFields(FieldVisitor& v) override;

    // Sound, the muzzle effect at the aim point, then one projectile from every barrel.
    void Attack() override;
    // The angle is measured from aimPoint; the rotating part (or the turret itself) turns.
    void AngleAtTarget(Vec3 p) override;
    // One projectile created at and aimed from `spawnPoint`, turned `turnRadians` off the aim line.
    void FireProjectile(const GameObject* spawnPoint, float turnRadians = 0);
    // The turn (radians, counter-clockwise on screen) of barrel `index`'s shot off the aim line.
    float BarrelTurn(size_t index) const;
    using TurretUnit::FireProjectile;
};

} // namespace tf::game
