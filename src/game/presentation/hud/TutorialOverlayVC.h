#pragma once
// TutorialOverlayVC: the tutorial page over the battlefield (what gold, XP, the spell, evolving, turrets and
// research do, and how to scroll). Shown, it pauses the game until the player taps anywhere; dismissed, it is
// hidden, so the pause menu can show it again. Shown on the first match ever (the store's "TutorialSeen") and
// whenever the settings ask for it.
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
    bool Showing() const;
    // Bound to the tap-anywhere button.
    void OnTapAnywhereToDismiss();

private:
    void HideOverlay();
};

} // namespace tf::game
