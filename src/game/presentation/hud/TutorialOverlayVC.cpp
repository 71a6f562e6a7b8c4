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

void TutorialOverlayVC::DestroyOverlay() {
    if (GameObject* o = overlayHolder.Get()) world()->Destroy(o);
    if (GameObject* o = tapAnywhereButton.Get()) world()->Destroy(o);
    // Handles read none from the end of the frame; drop them now so a second call finds nothing.
    overlayHolder = nullptr;
    tapAnywhereButton = nullptr;
}

void TutorialOverlayVC::ShowTutorial(bool show) {
    if (!show) {
        DestroyOverlay();
        return;
    }
    // Once destroyed the overlay cannot return; pausing without it would leave nothing to tap.
    if (!overlayHolder.Get() && !tapAnywhereButton.Get()) return;
    if (GameObject* o = overlayHolder.Get()) o->SetActive(true);
    if (GameObject* o = tapAnywhereButton.Get()) o->SetActive(true);
    if (!GlobalVariables::GamePaused()) GlobalVariables::ToggleGamePause();
}

void TutorialOverlayVC::OnTapAnywhereToDismiss() {
    DestroyOverlay();
    if (GlobalVariables::GamePaused()) GlobalVariables::ToggleGamePause();
}

} // namespace tf::game
