#pragma once
// UpgradesButtonVC: the HUD button that opens and closes the upgrades screen (the holder's visibility is the
// screen's), and points the player at the research a locked spawn button needs.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf {
class Animator;
}

namespace tf::game {

class BetterToggleButton;
class GameManager;
class UpgradesVC;

class UpgradesButtonVC : public Component {
    TF_COMPONENT(UpgradesButtonVC, Component)
public:
    Ref<UpgradesVC> upgradesVC;                      // set by the HUD controller
    Ref<GameManager> gameManager;                    // set by the HUD controller
    Ref<GameObject> upgradeMenuHolder;               // set by the HUD controller
    Ref<Animator> upgradeToggleOpenMeEffectAnimator; // trigger "flash"
    Ref<BetterToggleButton> toggleButton;            // its own, looked up when created
    AudioClipRef openSound;
    AudioClipRef closeSound;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<UpgradesButtonVC>& t);
    void Awake() override;

    bool MenuShown() const;
    // Bound to the button.
    void OnUpgradeButtonPressed();
    void PresentUpgradeMenu();
    void DismissUpgadeMenu();
    void FlashResearchNeeded();
};

} // namespace tf::game
