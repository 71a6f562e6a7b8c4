#pragma once
// UpgradeLevelIndicatorVC: the level of a research line as gems, in the row of its kind (damage, armour,
// range or gold); only the chosen row is shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rules/core/Upgrade.h"

namespace tf::game {

class IndicatorRowVC;

class UpgradeLevelIndicatorVC : public Component {
    TF_COMPONENT(UpgradeLevelIndicatorVC, Component)
public:
    using CosmeticUpgradeType = Upgrade::CosmeticUpgradeType;

    Ref<IndicatorRowVC> damageRow;
    Ref<IndicatorRowVC> armorRow;
    Ref<IndicatorRowVC> rangeRow;
    Ref<IndicatorRowVC> goldRow;
    Ref<IndicatorRowVC> chosenRow; // the row in use, or none

    void VisitFields(FieldVisitor& v) override;

    void LayoutWith(CosmeticUpgradeType type, int level);
    // levelCount: the levels the line has to buy (its sockets).
    void LayoutWith(CosmeticUpgradeType type, int level, int levelCount);
    void SetUpgradeType(CosmeticUpgradeType type);
    void SetLevel(int level);
    // The row of a kind; none for Unlock.
    IndicatorRowVC* gemMap(CosmeticUpgradeType type) const;
    // Destroys the three rows that are not chosen.
    void PurgeOtherTypes();
};

} // namespace tf::game
