#pragma once
// ConfirmDialogVC: a yes/no question (the pause menu's "back to the main menu?"). Each button plays the click
// and tells the listener whether the player confirmed.
#include <string>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace tf {
class Label;
}

namespace tf::game {

class ConfirmDialogVC : public Component {
    TF_COMPONENT(ConfirmDialogVC, Component)
public:
    using DidDismissDialog = Event<ConfirmDialogVC* /*dialogVC*/, bool /*confirmed*/>;

    Ref<Label> titleLabel;
    Ref<Label> promptLabel;
    Ref<Label> confirmButtonText;
    Ref<Label> declineButtonText;
    DidDismissDialog didDismissDialogDelegate;
    AudioClipRef onClickSound;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<ConfirmDialogVC>& t);

    void updateWith(const std::string& title, const std::string& prompt, const std::string& confirmText,
                    const std::string& declineText);
    // Bound to the two buttons.
    void OnConfirmButtonPressed();
    void OnDeclineButtonPressed();
};

} // namespace tf::game
