#pragma once
// TurretManager: a side's tower column. Owns the ordered blocks (bottom first), how many are bought, the
// price of the next one, the look of the blocks in each age, and the per-frame step of the mounted turrets.
// It neither checks nor takes gold: the side's purchase actions (Team) do, and the AI calls some of these
// operations directly, for free.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rules/turrets/TowerExpansion.h"

namespace tf::game {

class AgeTurretManager;
class BaseUnit;
class Team;
class TowerBlock;
class TurretOnTowerPositions;
class TurretUnit;

class TurretManager : public Component {
    TF_COMPONENT(TurretManager, Component)
public:
    std::vector<Ref<TowerBlock>> towers;              // buying order, bottom first (scene data)
    Ref<Team> team;                                   // owning side (set by the Team when it is created)
    std::vector<Ref<AgeTurretManager>> ageTurrets;    // one per age: that age's block templates
    Ref<TurretOnTowerPositions> turretTowerPositions; // the base's post heights (not used for placement)
    int towerHeight = 0; // blocks bought so far: indices 0 .. towerHeight - 1 of `towers`
    int currentAge = 0;  // index of the current age, 0 for the first
    std::vector<TowerExpansion> towerExpansions; // price of the block bought at index = towerHeight

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<TurretManager>& t);

    // Links every block to this manager.
    void Awake() override;
    // Gives every block the look of the current age.
    void Start() override;

    // Activates the next block and raises the height. Takes no gold. Does nothing (with a warning) when
    // every block is bought.
    void BuyTowerBlock();
    int CurrentTowerHeight() const { return towerHeight; }
    bool AtMaxTowers() const { return towerHeight >= static_cast<int>(towers.size()); }
    // The price record of the next block; none when every block is bought (or the data has too few).
    const TowerExpansion* NextTowerExpansion() const;
    // The next block to buy, or none when every block is bought.
    TowerBlock* NextBuyTowerBlock() const;
    // New lists of the bought blocks without / with a turret, in column order.
    std::vector<TowerBlock*> EmptyTowers() const;
    std::vector<TowerBlock*> FilledTowers() const;
    // Mounts a copy of the turret template (no check of the block, nor gold).
    TurretUnit* BuildTurret(const TurretUnit& turret, TowerBlock& tower);
    // The same on the block of slot `towerSlot`, counted from 1; no check of activity, occupancy or gold.
    TurretUnit* BuildTurret(const TurretUnit& turret, int towerSlot);
    bool SellTurret(TowerBlock& tower);
    // Sells the turret of block `towerBlock`, counted from 1 (no refund).
    bool SellTurret(int towerBlock);
    // `newAge` counted from 1: every block takes that age's look; bought state and turrets stay.
    void UpgradeAge(int newAge);
    // Steps every turret on a bought block, in column order, with the enemy front-line unit.
    void ActionUpdate(BaseUnit* target);

    // The block of a slot counted from 1, or none outside the column.
    TowerBlock* BlockAtSlot(int slot) const;
    // Checks the column's data: a price per block, a look per block in every age. Throws DataError naming
    // `file` and the field under `path`.
    void Validate(const std::string& file, const std::string& path) const;

private:
    void ApplyAgeLook();
    std::vector<Ref<TowerBlock>> actingTowers_; // ActionUpdate's copy of the towers (kept between frames)
};

} // namespace tf::game
