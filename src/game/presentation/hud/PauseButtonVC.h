#pragma once
// PauseButtonVC: the HUD's pause button. Opens the pause menu (closing every other menu and pausing the game)
// and closes it again (resuming). The Escape key and the loss of focus reach it through the match controller;
// the latter opens the menu without a sound. The holder's visibility is the menu's visibility.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class GameManager;
class PauseMenuVC;

class PauseButtonVC : public Component {
    TF_COMPONENT(PauseButtonVC, Component)
public:
    Ref<GameObject> pauseMenuHolder; // set by the HUD controller
    Ref<PauseMenuVC> pauseMenuVC;    // set by the HUD controller
    Ref<GameManager> gameManager;    // set by the HUD controller
    AudioClipRef pauseSound;
    AudioClipRef resumeSound;
    float pauseVolume = 1.0f;
    float resumeVolume = 0.7f;

    void VisitFields(FieldVisitor& v) override;
    // "TogglePauseMenu" without an argument toggles; with a bool it is TogglePauseMenu(bool).
    static void DeclareOperations(OpTable<PauseButtonVC>& t);

    bool MenuShown() const;
    // Bound to the pause button.
    void OnButtonClick();
    // Bound to the menu's background.
    void OnBackgroundOverlayPressed();
    void TogglePauseMenu();
    // true: PresentPauseMenuQuiet(); false: DismissPauseMenu().
    void TogglePauseMenu(bool isActive);
    void PresentPauseMenu();
    void PresentPauseMenuQuiet();
    void DismissPauseMenu();

private:
    void Present(bool withSound);
};

} // namespace tf::game
