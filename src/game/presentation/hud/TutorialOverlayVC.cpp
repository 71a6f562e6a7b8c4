/*
 * Shows the tutorial page and its tap target together and ties the game's pause to them.
 * ShowTutorial(true) shows both and pauses; a tap hides both and resumes, while
 * ShowTutorial(false) only hides them and leaves the pause as it is. No flag is stored: Showing
 * reads the tap target's own active state.
 */
#include "game/presentation/hud/TutorialOverlayVC.h"

#include "engine/core/World.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TutorialOverlayVC)

void TutorialOverlayVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("overlayHolder", overlayHolder);
    v("tapAnywhereButton", tapAnywhereButton);
}

void TutorialOverlayVC::DeclareOperations(OpTable<TutorialOverlayVC>& t) {
    t.Add("ShowTutorial", &TutorialOverlayVC::ShowTutorial);
    t.Add("OnTapAnywhereToDismiss", &TutorialOverlayVC::OnTapAnywhereToDismiss);
}

void TutorialOverlayVC::HideOverlay() {
    if (GameObject* o = overlayHolder.Get()) o->SetActive(false);
    if (GameObject* o = tapAnywhereButton.Get()) o->SetActive(false);
}

bool TutorialOverlayVC::Showing() const {
    const GameObject* tap = tapAnywhereButton.Get();
    return tap && tap->activeSelf();
}

void TutorialOverlayVC::ShowTutorial(bool show) {
    if (!show) {
        HideOverlay();
        return;
    }
    // Without its tap target nothing could dismiss the page: never pause behind it then.
    if (!tapAnywhereButton.Get()) return;
    if (GameObject* o = overlayHolder.Get()) o->SetActive(true);
    tapAnywhereButton->SetActive(true);
    // The call is a toggle, so the state is tested first: opened from an already paused game, it
    // would otherwise resume it.
    if (!GlobalVariables::GamePaused()) GlobalVariables::ToggleGamePause();
}

void TutorialOverlayVC::OnTapAnywhereToDismiss() {
    HideOverlay();
    if (GlobalVariables::GamePaused()) GlobalVariables::ToggleGamePause();
}

} // namespace tf::game
