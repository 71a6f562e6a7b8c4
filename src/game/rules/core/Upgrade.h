#pragma once
// Upgrade: one research line of a side, a ladder of levels each with a gold price and a bonus factor.
// Level 0 is where every match starts; its cost is never charged.
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

class Upgrade {
public:
    enum class CosmeticUpgradeType : int { Damage = 0, Armor = 1, Range = 2, Gold = 3, Unlock = 4 };

    struct Level {
        std::string name;        // may be empty: the upgrade's own name is shown then
        std::string description; // may be empty
        int cost = 0;            // gold price of reaching this level
        float bonus = 1.0f;      // factor in force at this level
        void VisitFields(FieldVisitor& v);
    };

    std::string name;
    std::string description;
    std::string icon; // sprite name on the upgrades screen
    GlobalVariables::UnitType unitType = GlobalVariables::UnitType::Support; // unlock upgrades: the type
    CosmeticUpgradeType upgradeType = CosmeticUpgradeType::Damage;           // display only
    std::vector<Level> levels;
    int currentLevel = 0;

    void VisitFields(FieldVisitor& v);

    // A copy of the level at `selectedLevel` (a default level outside the ladder).
    Level Data(int selectedLevel) const;
    // The bonus of the current level; 1.0 with no levels.
    float CurrentBonus() const;
    bool AtMaxLevel() const { return currentLevel >= static_cast<int>(levels.size()) - 1; }
    int MaxLevel() const { return static_cast<int>(levels.size()) - 1; }
    // Price and bonus of the next level; ask only when AtMaxLevel() is false.
    int NextUpgradeCost() const { return Data(currentLevel + 1).cost; }
    float NextUpgradeBonus() const { return Data(currentLevel + 1).bonus; }
    int CurrentLevel() const { return currentLevel; }
    float LevelPercentage() const {
        return static_cast<float>(currentLevel) / static_cast<float>(static_cast<int>(levels.size()) - 1);
    }
    const std::string& Name() const;
    const std::string& Description() const;
    void LevelUp() { ++currentLevel; }
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::Upgrade::CosmeticUpgradeType, {"Damage", 0}, {"Armor", 1}, {"Range", 2}, {"Gold", 3},
              {"Unlock", 4})
