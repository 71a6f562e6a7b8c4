/*
 * Fills one card from a Unit. UpdateWithUnit writes the texts once per call and nothing refreshes
 * them in between, so a changed unit needs another call. The type picture comes from a map that
 * Awake builds out of TypeColorPairs, so Awake has to run before the first update.
 */
#include "game/presentation/hud/UnitInfoPanelVC.h"

#include "engine/text/StringTable.h"

#include <algorithm>

#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/rules/core/Upgrade.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(UnitInfoPanelVC)

namespace {
void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}
} // namespace

void UnitInfoPanelVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("unitIcon", unitIcon);
    v("typeIcon", typeIcon);
    v("titleLabel", titleLabel);
    v("description", description);
    v("goldCostLabel", goldCostLabel);
    v("popCostLabel", popCostLabel);
    v("damageLabel", damageLabel);
    v("speedLabel", speedLabel);
    v("healthLabel", healthLabel);
    v("buildTimeLabel", buildTimeLabel);
    v("attackSpeedLabel", attackSpeedLabel);
    v("rangeLabel", rangeLabel);
    v("TypeColorPairs", TypeColorPairs);
    v("currentUnit", currentUnit);
}

void UnitInfoPanelVC::Awake() {
    unitTypeIconMap.clear();
    // Of two pairs with the same type, the later one wins.
    for (const TypeIconPair& pair : TypeColorPairs)
        unitTypeIconMap[pair.type] = pair.icon;
}

std::string UnitInfoPanelVC::DamageText(const std::string& displayDamage) {
    // The length counts the spaces: "100 - 150" has 9 characters and stays, "1000 - 1500" has 11
    // and becomes "  1000-1500".
    if (displayDamage.size() < kLongDamageText) return displayDamage;
    std::string compact = displayDamage;
    std::erase(compact, ' ');
    return "  " + compact;
}

std::string UnitInfoPanelVC::RangeText(float range) {
    // The limit itself still counts as melee: 6.0 gives the melee word, 6.5 gives "6.5m".
    if (range > kMeleeRange) return NumberFormat::Format(range, "G3") + "m";
    return StringTable::Get("hud.unit.melee");
}

void UnitInfoPanelVC::UpdateWithUnit(Unit* unit, Upgrade* needsUnlock) {
    // Stored before the null test, so a null unit clears currentUnit while the labels keep their
    // last texts.
    currentUnit = unit;
    unlockNeeded = needsUnlock;
    if (!unit) return;
    if (Image* icon = unitIcon.Get(); icon && !unit->icon.empty()) icon->SetSprite(unit->icon);
    SetText(titleLabel, unit->unitName);
    // A locked unit shows the research it needs in place of its own description.
    SetText(description, needsUnlock ? StringTable::Format("hud.unit.needs_unlock",
                                                           StringTable::Resolve(needsUnlock->name))
                                     : unit->unitDescription);
    if (Image* icon = typeIcon.Get()) {
        auto it = unitTypeIconMap.find(unit->ourUnitType);
        // A type without a pair leaves the previous picture in place.
        if (it != unitTypeIconMap.end()) icon->SetSprite(it->second);
    }
    SetText(goldCostLabel, std::to_string(unit->cost));
    SetText(popCostLabel, std::to_string(unit->populationSpace));
    SetText(healthLabel, std::to_string(unit->startingHealth));
    SetText(damageLabel, DamageText(unit->DisplayAttackDamage()));
    SetText(attackSpeedLabel, NumberFormat::Format(unit->BakedAttackSpeed(), "G2") + "/s");
    SetText(buildTimeLabel, NumberFormat::Format(unit->spawnTime, "G2") + "s");
    SetText(speedLabel, NumberFormat::Format(unit->walkSpeed, "G2") + "m/s");
    SetText(rangeLabel, RangeText(unit->DisplayMaxAttackRange()));
}

} // namespace tf::game
