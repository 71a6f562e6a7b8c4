#pragma once
// PauseMenuVC: the pause menu. Resume, the three settings rows (sound effects, music, damage numbers), and
// the tutorial page again, and the way back to the main menu behind a yes/no confirmation. The game stays
// paused while the confirmation shows; declining returns to the menu.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class ConfirmDialogVC;
class GameManager;
class PauseButtonVC;
class ToggleOptionVC;

class PauseMenuVC : public Component {
    TF_COMPONENT(PauseMenuVC, Component)
public:
    Ref<GameObject> confirmDialogPrefab;  // template of the confirmation
    Ref<ConfirmDialogVC> confirmDialogVC; // created next to the menu (same parent) when the menu is created
    Ref<ToggleOptionVC> soundToggleOption;
    Ref<ToggleOptionVC> musicToggleOption;
    Ref<ToggleOptionVC> damageToggleOption;
    AudioClipRef switchToggle;
    float switchVolume = 1.0f;
    AudioClipRef resumeGame;
    float resumeVolume = 1.0f;
    AudioClipRef goToMainMenu;
    float goToMainVolume = 1.0f;
    Ref<GameManager> gameManager;     // set by the HUD controller
    Ref<PauseButtonVC> pauseButtonVC; // set by the HUD controller

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<PauseMenuVC>& t);
    // Subscribes to the three rows and creates the (hidden) confirmation.
    void Awake() override;
    // The rows show the stored settings.
    void Start() override;

    // Bound to the buttons.
    void OnResumeButtonPressed();
    void OnMainMenuButtonPressed();
    // Closes the menu and shows the tutorial page.
    void OnTutorialButtonPressed();
    // Bound to the menu's background (a template cannot bind the HUD's pause button): the pause button's
    // OnBackgroundOverlayPressed.
    void OnBackgroundOverlayPressed();
    // The rows' requests: store the setting (the row follows the setting's notification).
    void DidToggleSoundOption(ToggleOptionVC* row, bool newState);
    void DidToggleMusicOption(ToggleOptionVC* row, bool newState);
    void DidToggleDamageOption(ToggleOptionVC* row, bool newState);
    // The confirmation's answer: yes leaves the match, no shows the menu again.
    void didDismissDialogDelegate(ConfirmDialogVC* dialog, bool outcome);
};

} // namespace tf::game
