#pragma once
// TowerBlock: one block of the tower column on a side's base. Hidden until bought, then active for the rest
// of the match; carries at most one turret, which stands on the block at the height of `turretLocation`.
// Age changes restyle the block from that age's block template (SetNewData).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tf {
class Renderer;
}

namespace tf::game {

class TurretManager;
class TurretUnit;

class TowerBlock : public Component {
    TF_COMPONENT(TowerBlock, Component)
public:
    bool isActive = false;            // bought; an unbought block is hidden
    int towerPosition = 1;            // place in the column (designer value); the turret draws at 5 - this
    Ref<TurretUnit> turret;           // the mounted turret, or none
    Ref<TurretManager> turretManager; // set by the manager when it is created
    Ref<Renderer> ourRenderer;        // the block's picture, found when the block is created
    Ref<GameObject> turretLocation;   // marks the height at which a turret stands on this block

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<TowerBlock>& t);

    // Finds the picture (on the block or below it) and hides it while the block is not bought.
    void Awake() override;

    bool HasTurret() const;
    // Bought: shown and counted from now on. The age is not used.
    void MakeActive(int currentAge);
    // Mounts a copy of the turret template on this block and answers it (none without a TurretUnit).
    TurretUnit* SpawnTurret(const TurretUnit& spawningTurret);
    // Removes the mounted turret at once (it fires nothing more); false when the block is empty.
    bool SellTurret();
    // Takes the picture and position of an age's block template; a mounted turret is put back on the block.
    void SetNewData(const TowerBlock& newBlock);
    // (block's x, turretLocation's y, block's z) in world space.
    Vec3 positionForTurret() const;
    void UpgradeAge(int /*newAge*/) {}

    // The y at which a turret stands: turretLocation's, or the block's own without one.
    float TurretHeight() const;

private:
    void PlaceTurret(TurretUnit& mounted);
};

} // namespace tf::game
