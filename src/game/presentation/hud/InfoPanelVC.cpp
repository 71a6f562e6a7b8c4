/*
 * Fills one upgrade panel from an Upgrade and reports presses of its buy button. LayoutWith writes
 * texts, icons and row visibility, then remembers the upgrade in currentUpgrade; BuyButtonPressed
 * hands that pointer to the listeners of buyButtonPressedDelegate, and ShowAffordable compares its
 * next cost with the gold. Nothing here spends gold or raises a level, so the panel shows a new
 * level only after another LayoutWith.
 */
#include "game/presentation/hud/InfoPanelVC.h"

#include "engine/anim/Animator.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/presentation/hud/MenuLinks.h"
#include "game/presentation/hud/UpgradeLevelIndicatorVC.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(InfoPanelVC)

void InfoPanelVC::TypeColorPair::VisitFields(FieldVisitor& v) {
    v("type", type);
    v("color", color);
}

void InfoPanelVC::TypeIconPair::VisitFields(FieldVisitor& v) {
    v("type", type);
    v("icon", icon);
}

void InfoPanelVC::UnitIconPair::VisitFields(FieldVisitor& v) {
    v("type", type);
    v("icon", icon);
}

void InfoPanelVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("titleLabel", titleLabel);
    v("descriptionLabel", descriptionLabel);
    v("iconImage", iconImage);
    v("buyButton", buyButton);
    v("buyButtonText", buyButtonText);
    v("unlocksRow", unlocksRow);
    v("unlocksKey", unlocksKey);
    v("unlocksIcon", unlocksIcon);
    v("levelRow", levelRow);
    v("levelIndicator", levelIndicator);
    v("currentBonusRow", currentBonusRow);
    v("currentBonusValue", currentBonusValue);
    v("nextBonusRow", nextBonusRow);
    v("nextBonusValue", nextBonusValue);
    v("buyMeEffectAnimator", buyMeEffectAnimator);
    v("NotEnoughGoldEffectAnimator", NotEnoughGoldEffectAnimator);
    v("maxLevelRow", maxLevelRow);
    v("unaffordableTextColor", unaffordableTextColor);
    v("unaffordableButtonColor", unaffordableButtonColor);
    v("TypeColorPairs", TypeColorPairs);
    v("typeIcons", typeIcons);
    v("unitIcons", unitIcons);
}

void InfoPanelVC::DeclareOperations(OpTable<InfoPanelVC>& t) {
    t.Add("BuyButtonPressed", &InfoPanelVC::BuyButtonPressed);
    t.Add("FlashBuyMe", &InfoPanelVC::FlashBuyMe);
    t.Add("FlashGoldError", &InfoPanelVC::FlashGoldError);
}

// Builds the lookup that ColorFor reads; until this has run ColorFor has no entries to find. A
// type listed twice keeps its last colour.
void InfoPanelVC::Awake() {
    typeColorMap.clear();
    for (const TypeColorPair& pair : TypeColorPairs)
        typeColorMap[pair.type] = pair.color;
}

Color InfoPanelVC::ColorFor(CosmeticUpgradeType type) const {
    auto it = typeColorMap.find(type);
    return it != typeColorMap.end() ? it->second : Color::White();
}

// A bonus is a multiplier, so 1 is taken off first: 1.125 gives 12.5 and reads +12.5%. G3 keeps
// three significant digits.
std::string InfoPanelVC::FormatBonus(float bonus) {
    return "+" + NumberFormat::Format((bonus - 1.0f) * 100.0f, "G3") + "%";
}

void InfoPanelVC::LayoutWith(Upgrade& upgrade) {
    LayoutWith(upgrade, nullptr);
}

void InfoPanelVC::LayoutWith(Upgrade& upgrade, const Unit* unlockUnit) {
    if (Image* icon = iconImage.Get()) {
        std::string sprite = upgrade.icon;
        // The upgrade's own icon wins; otherwise the loop runs to the end, so the last matching
        // pair decides.
        if (sprite.empty())
            for (const TypeIconPair& pair : typeIcons)
                if (pair.type == upgrade.upgradeType) sprite = pair.icon;
        icon->SetSprite(sprite);
    }
    if (Label* l = titleLabel.Get()) l->SetText(upgrade.Name());
    if (Label* l = descriptionLabel.Get()) l->SetText(upgrade.Description());

    const bool atMax = upgrade.AtMaxLevel();
    MenuLinks::Show(buyButton.Get(), !atMax);
    MenuLinks::Show(maxLevelRow.Get(), atMax && upgrade.upgradeType != CosmeticUpgradeType::Unlock);
    MenuLinks::Show(nextBonusRow.Get(), !atMax);
    if (!atMax) {
        if (Label* l = buyButtonText.Get()) l->SetText(std::to_string(upgrade.NextUpgradeCost()));
        if (Label* l = nextBonusValue.Get()) l->SetText(FormatBonus(upgrade.NextUpgradeBonus()));
    }
    MenuLinks::Show(currentBonusRow.Get(), upgrade.currentLevel > 0);
    if (Label* l = currentBonusValue.Get()) l->SetText(FormatBonus(upgrade.CurrentBonus()));

    // Must follow the general row settings above, because it overrides them: an unlock not yet
    // bought had its next bonus row switched on there and loses it here.
    if (upgrade.upgradeType == CosmeticUpgradeType::Unlock) {
        MenuLinks::Show(nextBonusRow.Get(), false);
        MenuLinks::Show(currentBonusRow.Get(), false);
        MenuLinks::Show(levelRow.Get(), false);
        MenuLinks::Show(unlocksRow.Get(), true);
        if (Label* l = unlocksKey.Get()) l->SetText(upgrade.currentLevel != 0 ? kUnlockedKey : kUnlocksKey);
        if (Image* icon = unlocksIcon.Get()) {
            // The unit passed in takes precedence over the upgrade's own unitType; with no
            // matching pair the icon keeps its previous sprite.
            const UnitType freed = unlockUnit ? unlockUnit->ourUnitType : upgrade.unitType;
            for (const UnitIconPair& pair : unitIcons)
                if (pair.type == freed) icon->SetSprite(pair.icon);
        }
    } else {
        MenuLinks::Show(unlocksRow.Get(), false);
        MenuLinks::Show(levelRow.Get(), true);
        if (UpgradeLevelIndicatorVC* gems = levelIndicator.Get())
            gems->LayoutWith(upgrade.upgradeType, upgrade.currentLevel, upgrade.MaxLevel());
    }
    // Only the pointer is kept, so the upgrade has to outlive its use by this panel.
    currentUpgrade = &upgrade;
}

void InfoPanelVC::BuyButtonPressed() {
    buyButtonPressedDelegate.Raise(currentUpgrade);
}

void InfoPanelVC::FlashBuyMe() {
    if (Animator* a = buyMeEffectAnimator.Get()) a->SetTrigger("flash");
}

// Gold equal to the price is enough: at a cost of 100, 100 is affordable and 99 is not. No
// upgrade, or one at its maximum, counts as affordable. LayoutWith leaves the tint alone, so call
// this after it changes the price.
void InfoPanelVC::ShowAffordable(int gold) {
    const Upgrade* upgrade = currentUpgrade;
    const bool affordable = !upgrade || upgrade->AtMaxLevel() || gold >= upgrade->NextUpgradeCost();
    if (affordable == affordable_) return;
    Label* price = buyButtonText.Get();
    Image* button = buyButton.Get() ? buyButton->GetComponent<Image>() : nullptr;
    // affordable_ starts true, so the first call to get here is turning unaffordable and the
    // widgets still have their normal colours; saving them later would record the warning tint.
    if (!colorsTaken_) {
        if (price) textColor_ = price->color;
        if (button) buttonColor_ = button->color;
        colorsTaken_ = true;
    }
    affordable_ = affordable;
    if (price) price->SetColor(affordable ? textColor_ : unaffordableTextColor);
    if (button) button->SetColor(affordable ? buttonColor_ : unaffordableButtonColor);
}

void InfoPanelVC::FlashGoldError() {
    if (Animator* a = NotEnoughGoldEffectAnimator.Get()) a->SetTrigger("flash");
}

} // namespace tf::game
