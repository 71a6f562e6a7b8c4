#pragma once
// TutorialOverlayVC: the first-match tutorial picture over the battlefield. Shown, it pauses the game until
// the player taps anywhere; dismissed, it is destroyed and cannot return within the match.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class TutorialOverlayVC : public Component {
    TF_COMPONENT(TutorialOverlayVC, Component)
public:
    Ref<GameObject> overlayHolder;
    Ref<GameObject> tapAnywhereButton;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<TutorialOverlayVC>& t);

    void ShowTutorial(bool show);
    // Bound to the tap-anywhere button.
    void OnTapAnywhereToDismiss();

private:
    void DestroyOverlay();
};

} // namespace tf::game
