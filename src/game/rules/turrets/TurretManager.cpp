/*
 * Runs a side's tower column: buying blocks in order, restyling them by age, passing turret
 * requests to the blocks and stepping the turrets. `towers`, `towerExpansions` and each age's
 * template list run in parallel, so one index means the same block in all of them. `towerHeight`
 * is both the number bought through this manager and the index of the next block, which is why
 * buying reads it before raising it. Awake links the blocks; Start and UpgradeAge both restyle
 * through ApplyAgeLook.
 */
#include "game/rules/turrets/TurretManager.h"

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/rules/core/DataHandler.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/Team.h"
#include "game/rules/turrets/AgeTurretManager.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretOnTowerPositions.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/BaseUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurretManager)

void TurretManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("towers", towers);
    v("team", team);
    v("ageTurrets", ageTurrets);
    v("turretTowerPositions", turretTowerPositions);
    v("towerHeight", towerHeight, ranges::kCount);
    v("currentAge", currentAge, ranges::kAgeIndex);
    v("towerExpansions", towerExpansions);
}

void TurretManager::DeclareOperations(OpTable<TurretManager>& t) {
    t.Add("BuyTowerBlock", &TurretManager::BuyTowerBlock);
    t.Add("UpgradeAge", &TurretManager::UpgradeAge);
}

void TurretManager::Awake() {
    for (const auto& b : towers)
        if (TowerBlock* block = b.Get()) block->turretManager = this;
}

void TurretManager::Start() {
    ApplyAgeLook();
}

// Problems are logged and not thrown. An age without templates leaves every block as it looks now;
// a single missing template skips only its own block.
void TurretManager::ApplyAgeLook() {
    // The range tests must come before the last one, which indexes `ageTurrets` with the same
    // value.
    if (currentAge < 0 || currentAge >= static_cast<int>(ageTurrets.size()) || !ageTurrets[currentAge]) {
        Log::Error("TurretManager '" + gameObject().name + "': no block templates for age " +
                   std::to_string(currentAge + 1) + " (ageTurrets)");
        return;
    }
    const AgeTurretManager& look = *ageTurrets[currentAge];
    for (size_t i = 0; i < towers.size(); ++i) {
        TowerBlock* block = towers[i].Get();
        // Null as well when the age's list is shorter than the column, so the index never runs
        // past its end.
        const TowerBlock* style = i < look.towers.size() ? look.towers[i].Get() : nullptr;
        if (!block) continue;
        if (!style) {
            Log::Error("TurretManager '" + gameObject().name + "': age " + std::to_string(currentAge + 1) +
                       " has no block template for block " + std::to_string(i + 1));
            continue;
        }
        block->SetNewData(*style);
    }
}

void TurretManager::BuyTowerBlock() {
    if (AtMaxTowers()) {
        Log::Warning("TurretManager '" + gameObject().name + "': every tower block is already bought");
        return;
    }
    // At height 2 this activates index 2, the third block, and the height then becomes 3. Raising
    // the height first would skip a block.
    if (TowerBlock* block = towers[towerHeight].Get()) block->MakeActive(currentAge);
    ++towerHeight;
}

const TowerExpansion* TurretManager::NextTowerExpansion() const {
    // The bound is the length of the price list, not the number of blocks: with three prices,
    // heights 0 to 2 answer a record.
    if (towerHeight < 0 || towerHeight >= static_cast<int>(towerExpansions.size())) return nullptr;
    return &towerExpansions[towerHeight];
}

TowerBlock* TurretManager::NextBuyTowerBlock() const {
    return AtMaxTowers() || towerHeight < 0 ? nullptr : towers[towerHeight].Get();
}

std::vector<TowerBlock*> TurretManager::EmptyTowers() const {
    std::vector<TowerBlock*> out;
    // Whether a block is bought is read from its own isActive here and in FilledTowers, not from
    // `towerHeight`.
    for (const auto& b : towers)
        if (TowerBlock* block = b.Get(); block && block->isActive && !block->HasTurret())
            out.push_back(block);
    return out;
}

std::vector<TowerBlock*> TurretManager::FilledTowers() const {
    std::vector<TowerBlock*> out;
    for (const auto& b : towers)
        if (TowerBlock* block = b.Get(); block && block->isActive && block->HasTurret()) out.push_back(block);
    return out;
}

TowerBlock* TurretManager::BlockAtSlot(int slot) const {
    // With four blocks, slots 1 to 4 map to indices 0 to 3, while 0 and 5 answer null.
    if (slot < 1 || slot > static_cast<int>(towers.size())) return nullptr;
    return towers[slot - 1].Get();
}

TurretUnit* TurretManager::BuildTurret(const TurretUnit& turret, TowerBlock& tower) {
    return tower.SpawnTurret(turret);
}

TurretUnit* TurretManager::BuildTurret(const TurretUnit& turret, int towerSlot) {
    TowerBlock* block = BlockAtSlot(towerSlot);
    if (!block) {
        Log::Warning("TurretManager '" + gameObject().name + "': no tower block in slot " +
                     std::to_string(towerSlot) + "; turret not built");
        return nullptr;
    }
    return block->SpawnTurret(turret);
}

bool TurretManager::SellTurret(TowerBlock& tower) {
    return tower.SellTurret();
}

// False covers both a slot outside the column and a block with nothing mounted; only the first
// logs a warning here.
bool TurretManager::SellTurret(int towerBlock) {
    TowerBlock* block = BlockAtSlot(towerBlock);
    if (!block) {
        Log::Warning("TurretManager '" + gameObject().name + "': no tower block in slot " +
                     std::to_string(towerBlock) + "; nothing sold");
        return false;
    }
    return block->SellTurret();
}

void TurretManager::UpgradeAge(int newAge) {
    // The argument counts from 1 and the field from 0, so age 3 is stored as 2. It must be set
    // before ApplyAgeLook, which reads the field.
    currentAge = newAge - 1;
    ApplyAgeLook();
}

void TurretManager::ActionUpdate(BaseUnit* target) {
    // Walks a copy, so a turret's step may change `towers` without upsetting the loop; the member
    // keeps its capacity and spares an allocation each frame. A block's isActive and turret are
    // read at its turn, so changes made by an earlier turret's step count.
    actingTowers_.assign(towers.begin(), towers.end());
    for (const auto& b : actingTowers_)
        if (TowerBlock* block = b.Get(); block && block->isActive)
            if (TurretUnit* turret = block->turret.Get()) turret->ActionUpdate(target);
}

// Throws at the first problem found. Field paths count entries from 0, unlike the log messages
// above, which count from 1.
void TurretManager::Validate(const std::string& file, const std::string& path) const {
    const size_t blocks = towers.size();
    for (size_t i = 0; i < blocks; ++i)
        if (!towers[i]) throw DataError(file, path + "/towers/" + std::to_string(i), "a TowerBlock", "none");
    // A height equal to the number of blocks is valid and means that all are bought.
    if (towerHeight < 0 || towerHeight > static_cast<int>(blocks))
        throw DataError(file, path + "/towerHeight", "0 to " + std::to_string(blocks),
                        std::to_string(towerHeight));
    // Spare prices are accepted, missing ones are not; the template lists below must match the
    // column exactly.
    if (towerExpansions.size() < blocks)
        throw DataError(file, path + "/towerExpansions",
                        "a price for each of the " + std::to_string(blocks) + " blocks",
                        std::to_string(towerExpansions.size()) + " entries");
    // `currentAge` indexes this list directly, so it needs one entry for each age.
    if (ageTurrets.size() != static_cast<size_t>(DataHandler::kAgeCount))
        throw DataError(file, path + "/ageTurrets", std::to_string(DataHandler::kAgeCount) + " ages",
                        std::to_string(ageTurrets.size()) + " entries");
    for (size_t a = 0; a < ageTurrets.size(); ++a) {
        const std::string at = path + "/ageTurrets/" + std::to_string(a);
        const AgeTurretManager* look = ageTurrets[a].Get();
        if (!look) throw DataError(file, at, "an AgeTurretManager", "none");
        if (look->towers.size() != blocks)
            throw DataError(file, at + "/towers", std::to_string(blocks) + " block templates",
                            std::to_string(look->towers.size()) + " entries");
        for (size_t i = 0; i < blocks; ++i)
            if (!look->towers[i])
                throw DataError(file, at + "/towers/" + std::to_string(i), "a TowerBlock", "none");
    }
}

} // namespace tf::game
