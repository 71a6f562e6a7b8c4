/*
 * Opens and closes the pause menu and keeps the global pause flag in step with it. The button, the
 * background and the named operations all end in Present or DismissPauseMenu, which both check the
 * holder's visibility first, so repeating a request does nothing. No separate open flag is kept.
 */
#include "game/presentation/hud/PauseButtonVC.h"

#include "game/presentation/hud/ConfirmDialogVC.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/MenuLinks.h"
#include "game/presentation/hud/PauseMenuVC.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

TF_DEFINE_COMPONENT(PauseButtonVC)

void PauseButtonVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("pauseMenuHolder", pauseMenuHolder);
    v("pauseMenuVC", pauseMenuVC);
    v("gameManager", gameManager);
    v("pauseSound", pauseSound);
    v("resumeSound", resumeSound);
    v("pauseVolume", pauseVolume, ranges::kShare);
    v("resumeVolume", resumeVolume, ranges::kShare);
}

void PauseButtonVC::DeclareOperations(OpTable<PauseButtonVC>& t) {
    t.Add("OnButtonClick", &PauseButtonVC::OnButtonClick);
    t.Add("OnBackgroundOverlayPressed", &PauseButtonVC::OnBackgroundOverlayPressed);
    // The lambda picks between the two overloads by whether an argument was given.
    t.Add("TogglePauseMenu", [](PauseButtonVC& self, const OpArg& arg) {
        if (arg.Empty())
            self.TogglePauseMenu();
        else
            self.TogglePauseMenu(arg.AsBool());
    });
    t.Add("PresentPauseMenu", &PauseButtonVC::PresentPauseMenu);
    t.Add("PresentPauseMenuQuiet", &PauseButtonVC::PresentPauseMenuQuiet);
    t.Add("DismissPauseMenu", &PauseButtonVC::DismissPauseMenu);
}

bool PauseButtonVC::MenuShown() const {
    return MenuLinks::Shown(pauseMenuHolder.Get());
}

void PauseButtonVC::OnButtonClick() {
    TogglePauseMenu();
}

void PauseButtonVC::OnBackgroundOverlayPressed() {
    DismissPauseMenu();
}

void PauseButtonVC::TogglePauseMenu() {
    if (MenuShown())
        DismissPauseMenu();
    else
        PresentPauseMenu();
}

// Sets a state rather than flipping it: true while the menu is open changes nothing.
void PauseButtonVC::TogglePauseMenu(bool isActive) {
    if (isActive)
        PresentPauseMenuQuiet();
    else
        DismissPauseMenu();
}

void PauseButtonVC::PresentPauseMenu() {
    Present(true);
}

void PauseButtonVC::PresentPauseMenuQuiet() {
    Present(false);
}

void PauseButtonVC::Present(bool withSound) {
    if (MenuShown()) return;
    HUDVC* hud = MenuLinks::Hud(gameManager.Get());
    // The game-over dialog is the match's last screen: the back key or a lost focus opened the pause menu
    // behind it (its main-menu button showing under the dialog) and paused a match that was over.
    if (hud && MenuLinks::Shown(hud->gameOverMenuHolder.Get())) return;
    if (withSound) MenuLinks::PlayUISound(pauseSound, pauseVolume);
    if (hud) hud->DismissAllMenus();
    MenuLinks::Show(pauseMenuHolder.Get(), true);
    // Choosing the main menu hides the menu object and shows the confirmation in its place. Both
    // are reset here, so reopening starts at the menu and not at a leftover question.
    if (PauseMenuVC* menu = pauseMenuVC.Get()) {
        MenuLinks::Show(menu, true);
        MenuLinks::Show(menu->confirmDialogVC.Get(), false);
    }
    // ToggleGamePause only flips the flag, so the check is needed: calling it on a game that is
    // already paused would resume it.
    if (!GlobalVariables::GamePaused()) GlobalVariables::ToggleGamePause();
}

void PauseButtonVC::DismissPauseMenu() {
    // A hidden menu returns before the sound and the flag, so a stray dismiss cannot resume a game
    // that something else has paused.
    if (!MenuShown()) return;
    MenuLinks::PlayUISound(resumeSound, resumeVolume);
    MenuLinks::Show(pauseMenuHolder.Get(), false);
    if (GlobalVariables::GamePaused()) GlobalVariables::ToggleGamePause();
}

} // namespace tf::game
