#pragma once
// InfoPanelVC: one research line on the upgrades screen: icon, name, description, the level as gems, the
// current and next bonus, and a buy button with the next level's price. An unlock line shows the unit it
// frees instead of levels.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rules/core/Upgrade.h"

namespace tf {
class Animator;
class Image;
class Label;
} // namespace tf

namespace tf::game {

class BetterToggleButton;
class Unit;
class UpgradeLevelIndicatorVC;

class InfoPanelVC : public Component {
    TF_COMPONENT(InfoPanelVC, Component)
public:
    using CosmeticUpgradeType = Upgrade::CosmeticUpgradeType;
    using UnitType = GlobalVariables::UnitType;
    using BuyButtonPressedDelegate = Event<Upgrade* /*upgrade*/>;

    static constexpr const char* kUnlocksKey = "@str:hud.upgrades.unlocks";
    static constexpr const char* kUnlockedKey = "@str:hud.upgrades.unlocked";

    struct TypeColorPair {
        CosmeticUpgradeType type = CosmeticUpgradeType::Damage;
        Color color = Color::White();
        void VisitFields(FieldVisitor& v);
    };
    // The picture of a kind of research, drawn when a line has no icon of its own.
    struct TypeIconPair {
        CosmeticUpgradeType type = CosmeticUpgradeType::Damage;
        std::string icon;
        void VisitFields(FieldVisitor& v);
    };
    // The picture of the unit type an unlock frees (unit templates carry no picture of their own).
    struct UnitIconPair {
        UnitType type = UnitType::Special;
        std::string icon;
        void VisitFields(FieldVisitor& v);
    };

    Ref<Label> titleLabel;
    Ref<Label> descriptionLabel;
    Ref<Image> iconImage;
    Ref<BetterToggleButton> buyButton;
    Ref<Label> buyButtonText;
    Ref<GameObject> unlocksRow;
    Ref<Label> unlocksKey;
    Ref<Image> unlocksIcon;
    Ref<GameObject> levelRow;
    Ref<UpgradeLevelIndicatorVC> levelIndicator;
    Ref<GameObject> currentBonusRow;
    Ref<Label> currentBonusValue;
    Ref<GameObject> nextBonusRow;
    Ref<Label> nextBonusValue;
    Ref<Animator> buyMeEffectAnimator;            // trigger "flash"
    Ref<Animator> NotEnoughGoldEffectAnimator;    // trigger "flash"
    Ref<GameObject> maxLevelRow;                  // shown in the buy button's place once the line is complete
    Color unaffordableTextColor = Color::White(); // the price while the gold does not reach it
    Color unaffordableButtonColor = Color::White(); // the buy button's tint then
    Upgrade* currentUpgrade = nullptr;              // the line shown (owned by the side's UpgradeManager)
    BuyButtonPressedDelegate buyButtonPressedDelegate;
    std::vector<TypeColorPair> TypeColorPairs;
    std::vector<TypeIconPair> typeIcons;
    std::vector<UnitIconPair> unitIcons;
    std::map<CosmeticUpgradeType, Color> typeColorMap; // built from TypeColorPairs when created

private:
    bool affordable_ = true;
    bool colorsTaken_ = false;
    Color textColor_ = Color::White();
    Color buttonColor_ = Color::White();

public:
    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<InfoPanelVC>& t);
    void Awake() override;

    void LayoutWith(Upgrade& upgrade);
    void LayoutWith(Upgrade& upgrade, const Unit* unlockUnit);
    // "+" then (bonus - 1) x 100 in "G3", then "%": 1.25 reads +25%.
    static std::string FormatBonus(float bonus);
    // Bound to the buy button.
    void BuyButtonPressed();
    void FlashBuyMe();
    void FlashGoldError();
    // Greys the buy button and colours the price while the player's gold does not reach it; the tap still
    // answers with the gold flash.
    void ShowAffordable(int gold);
    // The colour of a kind of research (white when the template gives none).
    Color ColorFor(CosmeticUpgradeType type) const;
};

} // namespace tf::game
