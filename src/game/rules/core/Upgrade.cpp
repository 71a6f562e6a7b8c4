/*
 * Answers what a research ladder is worth now: bonus, name and description come from the level at
 * currentLevel, with fallbacks when no such level exists. Each lookup checks the index first,
 * because LevelUp is a plain increment.
 */
#include "game/rules/core/Upgrade.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

void Upgrade::Level::VisitFields(FieldVisitor& v) {
    v("name", name);
    v("description", description);
    v("cost", cost, ranges::kGold);
    v("bonus", bonus, ranges::kFactor);
}

void Upgrade::VisitFields(FieldVisitor& v) {
    v("name", name);
    v("description", description);
    v("icon", icon);
    v("unitType", unitType);
    v("upgradeType", upgradeType);
    v("levels", levels);
    v("currentLevel", currentLevel, ranges::kCount);
}

Upgrade::Level Upgrade::Data(int selectedLevel) const {
    // Outside the ladder there is nothing to read: a default level instead of reading past the array.
    if (selectedLevel < 0 || selectedLevel >= static_cast<int>(levels.size())) return Level{};
    return levels[static_cast<size_t>(selectedLevel)];
}

// With bonuses 1.0, 1.2 and 1.5 and currentLevel 2 this gives 1.5.
float Upgrade::CurrentBonus() const {
    if (levels.empty()) return 1.0f;
    return Data(currentLevel).bonus;
}

// Indexes levels directly instead of calling Data, whose returned copy would be gone before the
// caller could use a reference into it.
const std::string& Upgrade::Name() const {
    if (currentLevel >= 0 && currentLevel < static_cast<int>(levels.size()) &&
        !levels[static_cast<size_t>(currentLevel)].name.empty())
        return levels[static_cast<size_t>(currentLevel)].name;
    return name;
}

const std::string& Upgrade::Description() const {
    if (currentLevel >= 0 && currentLevel < static_cast<int>(levels.size()) &&
        !levels[static_cast<size_t>(currentLevel)].description.empty())
        return levels[static_cast<size_t>(currentLevel)].description;
    return description;
}

} // namespace tf::game
