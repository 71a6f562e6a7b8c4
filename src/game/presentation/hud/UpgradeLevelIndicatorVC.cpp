/*
 * Picks the gem row for a kind of upgrade, hides the others and passes the socket count and level
 * on to it. SetUpgradeType has to come first, because SetLevel and the count go to whichever row
 * is chosen at that moment and are dropped when there is none.
 */
#include "game/presentation/hud/UpgradeLevelIndicatorVC.h"

#include "engine/core/World.h"
#include "game/presentation/hud/IndicatorRowVC.h"
#include "game/presentation/hud/MenuLinks.h"

namespace tf::game {

TF_DEFINE_COMPONENT(UpgradeLevelIndicatorVC)

void UpgradeLevelIndicatorVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("damageRow", damageRow);
    v("armorRow", armorRow);
    v("rangeRow", rangeRow);
    v("goldRow", goldRow);
    v("chosenRow", chosenRow);
}

IndicatorRowVC* UpgradeLevelIndicatorVC::gemMap(CosmeticUpgradeType type) const {
    switch (type) {
    case CosmeticUpgradeType::Damage:
        return damageRow.Get();
    case CosmeticUpgradeType::Armor:
        return armorRow.Get();
    case CosmeticUpgradeType::Range:
        return rangeRow.Get();
    case CosmeticUpgradeType::Gold:
        return goldRow.Get();
    case CosmeticUpgradeType::Unlock:
        break;
    }
    return nullptr;
}

void UpgradeLevelIndicatorVC::LayoutWith(CosmeticUpgradeType type, int level) {
    // A caller that gives no count gets three sockets.
    LayoutWith(type, level, 3);
}

void UpgradeLevelIndicatorVC::LayoutWith(CosmeticUpgradeType type, int level, int levelCount) {
    SetUpgradeType(type);
    if (IndicatorRowVC* row = chosenRow.Get()) row->SetLevelCount(levelCount);
    SetLevel(level);
}

void UpgradeLevelIndicatorVC::SetUpgradeType(CosmeticUpgradeType type) {
    chosenRow = gemMap(type);
    // For Unlock no row is chosen and all four are hidden. Testing row itself keeps an unlinked
    // row from matching an empty choice.
    for (IndicatorRowVC* row : {damageRow.Get(), armorRow.Get(), rangeRow.Get(), goldRow.Get()})
        MenuLinks::Show(row, row && row == chosenRow.Get());
}

void UpgradeLevelIndicatorVC::SetLevel(int level) {
    if (IndicatorRowVC* row = chosenRow.Get()) row->SetLevel(level);
}

void UpgradeLevelIndicatorVC::PurgeOtherTypes() {
    // With no row chosen this destroys every linked row, so the kind has to be set before.
    // Afterwards only the kept kind can be laid out.
    for (IndicatorRowVC* row : {damageRow.Get(), armorRow.Get(), rangeRow.Get(), goldRow.Get()})
        if (row && row != chosenRow.Get()) world()->Destroy(&row->gameObject());
}

} // namespace tf::game
