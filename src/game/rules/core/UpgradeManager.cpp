/*
 * Turns a side's research into multipliers by mapping a unit type to one Upgrade member and
 * returning that line's current bonus. A type with no line for the asked quality gets the neutral
 * factor 1. Unlock research is kept apart in a table indexed by the team's age, so Awake has to
 * find the Team before the age can be followed. The other lines can also be reached by field name,
 * through two lists that run in the same order.
 */
#include "game/rules/core/UpgradeManager.h"

#include "engine/core/GameObject.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(UpgradeManager)

void UpgradeManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("income", income);
    v("supportRange", supportRange);
    v("supportDamage", supportDamage);
    v("infantryArmor", infantryArmor);
    // The spelling "infantryDamge" is shared by the member, this key and UpgradeNames, so a rename
    // has to change them together.
    v("infantryDamge", infantryDamge);
    v("antiarmorArmor", antiarmorArmor);
    v("antiarmorDamage", antiarmorDamage);
    v("armoredArmor", armoredArmor);
    v("armoredDamage", armoredDamage);
    v("turretRange", turretRange);
    v("turretDamage", turretDamage);
    v("unitAgeUnlockUpgrades", unitAgeUnlockUpgrades);
    v("team", team);
}

void UpgradeManager::Awake() {
    team = GetComponent<Team>();
}

float UpgradeManager::DamageBonus(UnitType unitType) const {
    switch (unitType) {
    case UnitType::Support:
        return supportDamage.CurrentBonus();
    case UnitType::Infantry:
        return infantryDamge.CurrentBonus();
    case UnitType::AntiArmor:
        return antiarmorDamage.CurrentBonus();
    case UnitType::Armor:
        return armoredDamage.CurrentBonus();
    case UnitType::Turret:
        return turretDamage.CurrentBonus();
    // Zero cancels any damage multiplied by this factor, unlike the neutral 1 of the default case.
    case UnitType::Door:
        return 0.0f;
    default:
        return 1.0f;
    }
}

float UpgradeManager::RangeBonus(UnitType unitType) const {
    switch (unitType) {
    case UnitType::Turret:
        return turretRange.CurrentBonus();
    case UnitType::Support:
        return supportRange.CurrentBonus();
    default:
        return 1.0f;
    }
}

float UpgradeManager::ArmorBonus(UnitType unitType) const {
    switch (unitType) {
    case UnitType::Armor:
        return armoredArmor.CurrentBonus();
    case UnitType::AntiArmor:
        return antiarmorArmor.CurrentBonus();
    case UnitType::Infantry:
        return infantryArmor.CurrentBonus();
    default:
        return 1.0f;
    }
}

Upgrade* UpgradeManager::CurrentAgeUnitUnlockUpgrade() {
    Team* t = team.Get();
    // Ages count from 1 and the table from 0, so age 3 reads entry 2. With no team, age 1 is
    // assumed.
    int index = (t ? t->CurrentAge() : 1) - 1;
    if (index < 0 || index >= static_cast<int>(unitAgeUnlockUpgrades.size())) return nullptr;
    return &unitAgeUnlockUpgrades[static_cast<size_t>(index)];
}

// The autoUnlockUnits setting overrides the research state. Otherwise just the one type named by
// the current age's unlock line can be locked, and it opens once that line leaves level 0.
bool UpgradeManager::UnitTypeIsCurrentlyLocked(UnitType unitType) {
    GameSettings* settings = GameSettings::Instance();
    if (settings && settings->autoUnlockUnits) return false;
    Upgrade* unlock = CurrentAgeUnitUnlockUpgrade();
    // An age without an unlock line locks nothing.
    return unlock && unitType == unlock->unitType && unlock->currentLevel == 0;
}

const std::vector<std::string>& UpgradeManager::UpgradeNames() {
    static const std::vector<std::string> names = {"income",          "supportRange",  "supportDamage",
                                                   "infantryArmor",   "infantryDamge", "antiarmorArmor",
                                                   "antiarmorDamage", "armoredArmor",  "armoredDamage",
                                                   "turretRange",     "turretDamage"};
    return names;
}

// The array must keep the order of UpgradeNames, because a match at position i returns all[i]:
// "infantryDamge" is name 4 and so is its address. Unlock lines have no name here.
Upgrade* UpgradeManager::UpgradeByName(const std::string& n) {
    Upgrade* all[] = {&income,        &supportRange,   &supportDamage,   &infantryArmor,
                      &infantryDamge, &antiarmorArmor, &antiarmorDamage, &armoredArmor,
                      &armoredDamage, &turretRange,    &turretDamage};
    const auto& names = UpgradeNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == n) return all[i];
    return nullptr;
}

} // namespace tf::game
