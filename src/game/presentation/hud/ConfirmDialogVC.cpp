/*
 * Fills in the texts of a yes/no dialog and reports the player's answer through an event. The
 * owner calls updateWith and listens to didDismissDialogDelegate; the two button operations then
 * raise it with true or false. Neither operation hides the dialog, so closing it is left to the
 * listener.
 */
#include "game/presentation/hud/ConfirmDialogVC.h"

#include "engine/ui/Label.h"
#include "game/presentation/hud/MenuLinks.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ConfirmDialogVC)

void ConfirmDialogVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("titleLabel", titleLabel);
    v("promptLabel", promptLabel);
    v("confirmButtonText", confirmButtonText);
    v("declineButtonText", declineButtonText);
    v("onClickSound", onClickSound);
}

void ConfirmDialogVC::DeclareOperations(OpTable<ConfirmDialogVC>& t) {
    t.Add("OnConfirmButtonPressed", &ConfirmDialogVC::OnConfirmButtonPressed);
    t.Add("OnDeclineButtonPressed", &ConfirmDialogVC::OnDeclineButtonPressed);
}

// Each label is optional, and one that is not linked is skipped. All four texts are replaced
// together, so nothing remains from an earlier question.
void ConfirmDialogVC::updateWith(const std::string& title, const std::string& prompt,
                                 const std::string& confirmText, const std::string& declineText) {
    if (Label* l = titleLabel.Get()) l->SetText(title);
    if (Label* l = promptLabel.Get()) l->SetText(prompt);
    if (Label* l = confirmButtonText.Get()) l->SetText(confirmText);
    if (Label* l = declineButtonText.Get()) l->SetText(declineText);
}

void ConfirmDialogVC::OnConfirmButtonPressed() {
    MenuLinks::PlayUISound(onClickSound);
    didDismissDialogDelegate.Raise(this, true);
}

void ConfirmDialogVC::OnDeclineButtonPressed() {
    MenuLinks::PlayUISound(onClickSound);
    didDismissDialogDelegate.Raise(this, false);
}

} // namespace tf::game
