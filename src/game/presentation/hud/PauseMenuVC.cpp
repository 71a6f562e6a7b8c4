/*
 * Runs the pause menu's buttons, its three settings rows and the confirmation for leaving the
 * match. Awake connects the callbacks of the rows and the dialog, and Start then fills the rows
 * from GameSettings. Closing goes through PauseButtonVC, which owns the pause flag, while the
 * switch to the confirmation and back only changes which object is shown. Changes to the rows are
 * written to GameSettings, and a confirmed exit goes to GameManager.
 */
#include "game/presentation/hud/PauseMenuVC.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/presentation/hud/ConfirmDialogVC.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/hud/MenuLinks.h"
#include "game/presentation/hud/PauseButtonVC.h"
#include "game/presentation/hud/ToggleOptionVC.h"
#include "game/presentation/hud/TutorialOverlayVC.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"

namespace tf::game {

TF_DEFINE_COMPONENT(PauseMenuVC)

void PauseMenuVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("confirmDialogPrefab", confirmDialogPrefab);
    v("confirmDialogVC", confirmDialogVC);
    v("soundToggleOption", soundToggleOption);
    v("musicToggleOption", musicToggleOption);
    v("damageToggleOption", damageToggleOption);
    v("switchToggle", switchToggle);
    v("switchVolume", switchVolume, ranges::kShare);
    v("resumeGame", resumeGame);
    v("resumeVolume", resumeVolume, ranges::kShare);
    v("goToMainMenu", goToMainMenu);
    v("goToMainVolume", goToMainVolume, ranges::kShare);
    v("gameManager", gameManager);
    v("pauseButtonVC", pauseButtonVC);
}

void PauseMenuVC::DeclareOperations(OpTable<PauseMenuVC>& t) {
    t.Add("OnResumeButtonPressed", &PauseMenuVC::OnResumeButtonPressed);
    t.Add("OnMainMenuButtonPressed", &PauseMenuVC::OnMainMenuButtonPressed);
    t.Add("OnTutorialButtonPressed", &PauseMenuVC::OnTutorialButtonPressed);
    t.Add("OnBackgroundOverlayPressed", &PauseMenuVC::OnBackgroundOverlayPressed);
}

void PauseMenuVC::Awake() {
    if (ToggleOptionVC* row = soundToggleOption.Get())
        row->didToggleOption.Add(this, [this](ToggleOptionVC* r, bool s) { DidToggleSoundOption(r, s); });
    if (ToggleOptionVC* row = musicToggleOption.Get())
        row->didToggleOption.Add(this, [this](ToggleOptionVC* r, bool s) { DidToggleMusicOption(r, s); });
    if (ToggleOptionVC* row = damageToggleOption.Get())
        row->didToggleOption.Add(this, [this](ToggleOptionVC* r, bool s) { DidToggleDamageOption(r, s); });
    // A dialog that is already assigned is kept, and the template is used only when there is none.
    // The new object goes under the menu's parent, not under the menu, because
    // OnMainMenuButtonPressed deactivates the menu and would hide a child dialog with it.
    if (GameObject* prefab = confirmDialogPrefab.Get(); prefab && !confirmDialogVC.Get()) {
        GameObject* dialog = world()->Instantiate(*prefab, std::nullopt, std::nullopt, transform().parent());
        confirmDialogVC = dialog->GetComponent<ConfirmDialogVC>();
        dialog->SetActive(false);
    }
    // This stands outside the block above so that an assigned dialog and a freshly created one
    // both report their answer here.
    if (ConfirmDialogVC* dialog = confirmDialogVC.Get())
        dialog->didDismissDialogDelegate.Add(
            this, [this](ConfirmDialogVC* d, bool yes) { didDismissDialogDelegate(d, yes); });
}

void PauseMenuVC::Start() {
    GameSettings* settings = GameSettings::Instance();
    // Without settings the rows keep the state they already show.
    if (!settings) return;
    if (ToggleOptionVC* row = damageToggleOption.Get()) row->UpdateToggleState(settings->ShowDamageText());
    if (ToggleOptionVC* row = musicToggleOption.Get())
        row->UpdateToggleState(settings->PlayBackgroundMusic());
    if (ToggleOptionVC* row = soundToggleOption.Get()) row->UpdateToggleState(settings->PlaySoundEffects());
}

void PauseMenuVC::OnResumeButtonPressed() {
    if (PauseButtonVC* button = pauseButtonVC.Get()) button->DismissPauseMenu();
}

void PauseMenuVC::OnTutorialButtonPressed() {
    // The menu closes (and resumes) first; the tutorial page then pauses the game until it is tapped away.
    if (PauseButtonVC* button = pauseButtonVC.Get()) button->DismissPauseMenu();
    GameManager* gm = gameManager.Get();
    // Each link from the match to the HUD and its tutorial overlay may be missing; then the menu
    // just closes and no page appears.
    MatchPresentation* match = MatchPresentation::Of(gm);
    HUDVC* hud = match ? match->hudVC.Get() : nullptr;
    if (TutorialOverlayVC* tutorial = hud ? hud->tutorialOverlayVC.Get() : nullptr)
        tutorial->ShowTutorial(true);
}

void PauseMenuVC::OnBackgroundOverlayPressed() {
    if (PauseButtonVC* button = pauseButtonVC.Get()) button->OnBackgroundOverlayPressed();
}

// The holder stays shown and the pause flag is not touched, so the match remains paused behind the
// question and PauseButtonVC still counts the menu as open.
void PauseMenuVC::OnMainMenuButtonPressed() {
    MenuLinks::PlayUISound(goToMainMenu, goToMainVolume);
    MenuLinks::Show(confirmDialogVC.Get(), true);
    gameObject().SetActive(false);
}

void PauseMenuVC::DidToggleSoundOption(ToggleOptionVC* /*row*/, bool newState) {
    if (GameSettings* settings = GameSettings::Instance()) settings->SetPlaySoundEffects(newState);
    // Heard even when sound effects have just been switched off.
    MenuLinks::PlayConstantUISound(switchToggle, switchVolume);
}

// The switch sound plays whatever the sound effects setting is. The master volume takes newState
// directly, so it is applied even when there is no GameSettings instance.
void PauseMenuVC::DidToggleMusicOption(ToggleOptionVC* /*row*/, bool newState) {
    if (GameSettings* settings = GameSettings::Instance()) settings->SetPlayBackgroundMusic(newState);
    MenuLinks::PlayConstantUISound(switchToggle, switchVolume);
    SoundEffectsManager::ApplyMasterVolumeFor(newState);
}

void PauseMenuVC::DidToggleDamageOption(ToggleOptionVC* /*row*/, bool newState) {
    if (GameSettings* settings = GameSettings::Instance()) settings->SetShowDamageText(newState);
    // This row uses the ordinary interface sound, so it is silent while sound effects are off,
    // unlike the other two rows.
    MenuLinks::PlayUISound(switchToggle, switchVolume);
}

// Declining undoes OnMainMenuButtonPressed: the menu object comes back and the dialog is hidden,
// with the pause left as it was.
void PauseMenuVC::didDismissDialogDelegate(ConfirmDialogVC* /*dialog*/, bool outcome) {
    if (!outcome) {
        gameObject().SetActive(true);
        MenuLinks::Show(confirmDialogVC.Get(), false);
        return;
    }
    // Accepting leaves both objects as they are and hands over to the match controller; with no
    // controller set, nothing happens.
    if (GameManager* gm = gameManager.Get()) gm->ResignGameToMainMenu();
}

} // namespace tf::game
