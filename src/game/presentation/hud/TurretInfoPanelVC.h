#pragma once
// TurretInfoPanelVC: a turret's card in the turret menu: its picture, name, damage, range, rate of fire and
// description, with a buy button (its price) or, as the sell confirmation, the refund and a sell button.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf {
class Animator;
class Image;
class Label;
} // namespace tf

namespace tf::game {

class BetterToggleButton;
class TurretUnit;

class TurretInfoPanelVC : public Component {
    TF_COMPONENT(TurretInfoPanelVC, Component)
public:
    using TurretPressedDelegate = Event<TurretUnit* /*turret*/>;

    static constexpr const char* kSellText = "@str:hud.turret.sell";

    Ref<Label> titleLabel;
    Ref<Label> damageValueLabel;
    Ref<Label> rangeValueLabel;
    Ref<Label> speedValueLabel;
    Ref<Label> descriptionLabel;
    Ref<Label> buttonText;
    Ref<Label> refundValueLabel;
    Ref<Image> icon;
    Ref<Image> backgroundBorderImage;
    Ref<Image> belowTheFoldBackground;
    Ref<Animator> missingGoldAnimator; // trigger "flash"
    Ref<GameObject> refundLine;
    Ref<GameObject> buyButtonCoin;
    Ref<BetterToggleButton> buyButton;
    std::string buyBorderSprite;
    std::string sellBorderSprite;
    Color buyBodyColor = Color::White();
    Color sellBodyColor = Color::White();
    Ref<TurretUnit> turretUnit; // the turret shown
    TurretPressedDelegate turretPressedDelegate;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<TurretInfoPanelVC>& t);

    void UpdateWith(TurretUnit* turret);
    void UpdateForBuy(TurretUnit* turret);
    void UpdateForSell(TurretUnit* turret);
    // Bound to the panel's button.
    void OnButtonClick();
    void FlashTurretMissingGold();

    // Range "G3" + "m" (12.5 -> "12.5m"); attacks per second "G2" + "/s" (0.75 -> "0.75/s").
    static std::string RangeText(float range);
    static std::string SpeedText(float perSecond);
};

} // namespace tf::game
