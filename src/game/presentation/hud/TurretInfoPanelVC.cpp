/*
 * Fills one card with a turret's data and dresses it either as an offer to buy or as a sale to
 * confirm. UpdateForBuy and UpdateForSell both go through UpdateWith for the shared texts and then
 * set the parts that differ. The card does not act on a press itself: it raises
 * turretPressedDelegate with the turret shown, and the subscriber decides what that means.
 */
#include "game/presentation/hud/TurretInfoPanelVC.h"

#include "engine/anim/Animator.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/presentation/hud/MenuLinks.h"
#include "game/rules/turrets/TurretUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurretInfoPanelVC)

void TurretInfoPanelVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("titleLabel", titleLabel);
    v("damageValueLabel", damageValueLabel);
    v("rangeValueLabel", rangeValueLabel);
    v("speedValueLabel", speedValueLabel);
    v("descriptionLabel", descriptionLabel);
    v("buttonText", buttonText);
    v("refundValueLabel", refundValueLabel);
    v("icon", icon);
    v("backgroundBorderImage", backgroundBorderImage);
    v("belowTheFoldBackground", belowTheFoldBackground);
    v("missingGoldAnimator", missingGoldAnimator);
    v("refundLine", refundLine);
    v("buyButtonCoin", buyButtonCoin);
    v("buyButton", buyButton);
    v("buyBorderSprite", buyBorderSprite);
    v("sellBorderSprite", sellBorderSprite);
    v("buyBodyColor", buyBodyColor);
    v("sellBodyColor", sellBodyColor);
    v("turretUnit", turretUnit);
}

void TurretInfoPanelVC::DeclareOperations(OpTable<TurretInfoPanelVC>& t) {
    t.Add("OnButtonClick", &TurretInfoPanelVC::OnButtonClick);
    t.Add("FlashTurretMissingGold", &TurretInfoPanelVC::FlashTurretMissingGold);
}

// G3 keeps three significant digits, not three decimals: 12.34 becomes "12.3m".
std::string TurretInfoPanelVC::RangeText(float range) {
    return NumberFormat::Format(range, "G3") + "m";
}

// Two significant digits: 0.666 becomes "0.67/s".
std::string TurretInfoPanelVC::SpeedText(float perSecond) {
    return NumberFormat::Format(perSecond, "G2") + "/s";
}

void TurretInfoPanelVC::UpdateWith(TurretUnit* turret) {
    // Stored before the null check, so a null turret clears the reference while the texts and
    // picture stay as they were. A press would then raise the delegate with null.
    turretUnit = turret;
    if (!turret) return;
    if (Label* l = titleLabel.Get()) l->SetText(turret->unitName);
    if (Label* l = damageValueLabel.Get()) l->SetText(turret->DisplayAttackDamage());
    if (Label* l = rangeValueLabel.Get()) l->SetText(RangeText(turret->DisplayMaxAttackRange()));
    if (Label* l = descriptionLabel.Get()) l->SetText(turret->unitDescription);
    if (Label* l = speedValueLabel.Get()) l->SetText(SpeedText(turret->BakedAttackSpeed()));
    if (Image* i = icon.Get()) i->SetSprite(turret->icon);
}

// Sets every part that UpdateForSell changes, so a card can go from one mode to the other without
// a reset in between. A part added to one of the two methods needs its counterpart in the other.
void TurretInfoPanelVC::UpdateForBuy(TurretUnit* turret) {
    MenuLinks::Show(descriptionLabel.Get(), true);
    MenuLinks::Show(refundLine.Get(), false);
    UpdateWith(turret);
    if (BetterToggleButton* b = buyButton.Get()) {
        b->gameObject().SetActive(true);
        b->SetSelected(false);
    }
    // A null turret leaves the price empty rather than showing that of the previous turret.
    if (Label* l = buttonText.Get()) l->SetText(turret ? std::to_string(turret->Cost()) : "");
    MenuLinks::Show(buyButtonCoin.Get(), true);
    if (Image* i = backgroundBorderImage.Get()) i->SetSprite(buyBorderSprite);
    if (Image* i = belowTheFoldBackground.Get()) i->SetColor(buyBodyColor);
}

void TurretInfoPanelVC::UpdateForSell(TurretUnit* turret) {
    MenuLinks::Show(descriptionLabel.Get(), false);
    MenuLinks::Show(refundLine.Get(), true);
    UpdateWith(turret);
    if (BetterToggleButton* b = buyButton.Get()) {
        b->gameObject().SetActive(true);
        // The button's selected state marks the sell mode here, not a choice by the player;
        // UpdateForBuy clears it.
        b->SetSelected(true);
    }
    if (Label* l = refundValueLabel.Get()) l->SetText(turret ? std::to_string(turret->SellRefundGold()) : "");
    if (Label* l = buttonText.Get()) l->SetText(kSellText);
    // The coin belongs to the price, and in this mode the button carries a word instead; the
    // refund has its own line.
    MenuLinks::Show(buyButtonCoin.Get(), false);
    if (Image* i = backgroundBorderImage.Get()) i->SetSprite(sellBorderSprite);
    if (Image* i = belowTheFoldBackground.Get()) i->SetColor(sellBodyColor);
}

void TurretInfoPanelVC::OnButtonClick() {
    // The same handler serves both modes. In TurretMenuVC the cards of the list lead to a purchase
    // and the confirmation card to a sale, depending on who subscribed.
    turretPressedDelegate.Raise(turretUnit.Get());
}

void TurretInfoPanelVC::FlashTurretMissingGold() {
    if (Animator* a = missingGoldAnimator.Get()) a->SetTrigger("flash");
}

} // namespace tf::game
