#pragma once
// UpgradeManager: a side's research. Answers, for a unit type, the damage, range and armour factors in force
// now, the income factor, and whether the current age's unlock research still locks a unit type.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rules/core/Upgrade.h"

namespace tf::game {

class Team;

class UpgradeManager : public Component {
    TF_COMPONENT(UpgradeManager, Component)
public:
    using UnitType = GlobalVariables::UnitType;

    Upgrade income;
    Upgrade supportRange;
    Upgrade supportDamage;
    Upgrade infantryArmor;
    Upgrade infantryDamge;
    Upgrade antiarmorArmor;
    Upgrade antiarmorDamage;
    Upgrade armoredArmor;
    Upgrade armoredDamage;
    Upgrade turretRange;
    Upgrade turretDamage;
    std::vector<Upgrade> unitAgeUnlockUpgrades; // one per age, index = age - 1
    Ref<Team> team;                             // taken from the manager's own scene object

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    // Door gives 0 (not 1); Special, World and anything else 1.
    float DamageBonus(UnitType unitType) const;
    float RangeBonus(UnitType unitType) const;
    float ArmorBonus(UnitType unitType) const;
    float BonusIncome() const { return income.CurrentBonus(); }
    // The unlock upgrade of the team's current age (none outside the table).
    Upgrade* CurrentAgeUnitUnlockUpgrade();
    bool UnitTypeIsCurrentlyLocked(UnitType unitType);

    // The research lines by their field name ("income", "infantryDamge"...); null for an unknown name.
    Upgrade* UpgradeByName(const std::string& fieldName);
    static const std::vector<std::string>& UpgradeNames();
};

} // namespace tf::game
