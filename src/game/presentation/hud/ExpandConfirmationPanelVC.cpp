/*
 * Fills the offer panel from an expansion's data and passes the button press on as an event,
 * leaving the purchase itself to whoever listens.
 */
#include "game/presentation/hud/ExpandConfirmationPanelVC.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/rules/turrets/TowerExpansion.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ExpandConfirmationPanelVC)

void ExpandConfirmationPanelVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("icon", icon);
    v("titleLabel", titleLabel);
    v("descriptionLabel", descriptionLabel);
    v("buyButtonText", buyButtonText);
    v("missingGoldAnimator", missingGoldAnimator);
}

void ExpandConfirmationPanelVC::DeclareOperations(OpTable<ExpandConfirmationPanelVC>& t) {
    t.Add("OnButtonClicked", &ExpandConfirmationPanelVC::OnButtonClicked);
    t.Add("FlashMissingGold", &ExpandConfirmationPanelVC::FlashMissingGold);
}

// Copies the values once, so it has to be called again whenever another expansion is offered.
// Widgets that are not set are skipped one by one, and the rest are still filled.
void ExpandConfirmationPanelVC::updateWith(const TowerExpansion& expansion) {
    if (Label* l = buyButtonText.Get()) l->SetText(std::to_string(expansion.GoldCost()));
    if (Label* l = titleLabel.Get()) l->SetText(expansion.name);
    if (Label* l = descriptionLabel.Get()) l->SetText(expansion.description);
    // An expansion without its own icon keeps the template's picture.
    if (Image* i = icon.Get(); i && !expansion.icon.empty()) i->SetSprite(expansion.icon);
}

// No gold is checked or taken here; a listener has to do both, and can call FlashMissingGold to
// show a refusal.
void ExpandConfirmationPanelVC::OnButtonClicked() {
    expandConfirmPressedDelegate.Raise();
}

void ExpandConfirmationPanelVC::FlashMissingGold() {
    if (Animator* a = missingGoldAnimator.Get()) a->SetTrigger("flash");
}

} // namespace tf::game
