#pragma once
// UnitInfoPanelVC: one card of the spawn panel's info bar: the unit's picture, type, name, description (or
// the research that unlocks it) and its numbers.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf {
class Image;
class Label;
} // namespace tf

namespace tf::game {

class Unit;
class Upgrade;

struct TypeIconPair {
    GlobalVariables::UnitType type = GlobalVariables::UnitType::Infantry;
    std::string icon; // sprite name
    void VisitFields(FieldVisitor& v) {
        v("type", type);
        v("icon", icon);
    }
};

class UnitInfoPanelVC : public Component {
    TF_COMPONENT(UnitInfoPanelVC, Component)
public:
    // Ranges up to this are melee and read "近战".
    static constexpr float kMeleeRange = 6.0f;
    // Damage texts this long lose their spaces and get two in front.
    static constexpr size_t kLongDamageText = 10;

    Ref<Image> unitIcon;
    Ref<Image> typeIcon;
    Ref<Label> titleLabel;
    Ref<Label> description;
    Ref<Label> goldCostLabel;
    Ref<Label> popCostLabel;
    Ref<Label> damageLabel;
    Ref<Label> speedLabel;
    Ref<Label> healthLabel;
    Ref<Label> buildTimeLabel;
    Ref<Label> attackSpeedLabel;
    Ref<Label> rangeLabel;
    std::vector<TypeIconPair> TypeColorPairs;
    std::map<GlobalVariables::UnitType, std::string> unitTypeIconMap; // built from TypeColorPairs
    Ref<Unit> currentUnit;
    Upgrade* unlockNeeded = nullptr; // the research that unlocks the unit, or none

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    void UpdateWithUnit(Unit* unit, Upgrade* needsUnlock);

    // The damage text as the card shows it.
    static std::string DamageText(const std::string& displayDamage);
    // The range text as the card shows it ("6.5m", "近战").
    static std::string RangeText(float range);
};

} // namespace tf::game
