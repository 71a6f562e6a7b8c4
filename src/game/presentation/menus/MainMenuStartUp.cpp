/*
 * Keeps a record of the current menu screen and uses it to route the back key. Awake applies the
 * music setting, subscribes to its changes and picks the opening screen from the last opponent;
 * Start then brings the animator, the hacked mode option and the camera into line with that
 * choice. After that, the ChangeTo operations update the record as screens change, and Update
 * passes Escape to Back. The music subscription lasts until OnDestroy.
 */
#include "game/presentation/menus/MainMenuStartUp.h"

#include "engine/anim/Animator.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/presentation/menus/HackedModeOption.h"
#include "game/presentation/menus/MenuCameraHandler.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MainMenuStartUp)

void MainMenuStartUp::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("currentMenuState", currentMenuState);
    v("menuAnimator", menuAnimator);
    v("difficultyBackButton", difficultyBackButton);
    v("modeSelectionBackButton", modeSelectionBackButton);
    v("generalsBackButton", generalsBackButton);
    v("achievementsBackButton", achievementsBackButton);
    v("creditsBackButton", creditsBackButton);
    v("settingsBackButton", settingsBackButton);
    v("hackedMode", hackedMode);
    v("menuMusic", menuMusic);
    v("menuCamera", menuCamera);
}

void MainMenuStartUp::DeclareOperations(OpTable<MainMenuStartUp>& t) {
    t.Add("ChangeToDefaultMenu", &MainMenuStartUp::ChangeToDefaultMenu);
    t.Add("ChangeToModeSelectionMenu", &MainMenuStartUp::ChangeToModeSelectionMenu);
    t.Add("ChangeToGeneralSelection", &MainMenuStartUp::ChangeToGeneralSelection);
    t.Add("ChangeToDifficultySelection", &MainMenuStartUp::ChangeToDifficultySelection);
    t.Add("ChangeToCreditsMenu", &MainMenuStartUp::ChangeToCreditsMenu);
    t.Add("ChangeToAchievementsMenu", &MainMenuStartUp::ChangeToAchievementsMenu);
    t.Add("ChangeToSettingsMenu", &MainMenuStartUp::ChangeToSettingsMenu);
    t.Add("Back", &MainMenuStartUp::Back);
}

void MainMenuStartUp::Awake() {
    Application::SetKeepScreenAwake(true);
    // The master volume as the settings have it (music on or off, the settings screen's share).
    GameSettings* settings = GameSettings::Instance();
    // Without a settings object, music counts as switched on.
    SoundEffectsManager::ApplyMasterVolumeFor(settings ? settings->playBackgroundMusic : true);
    if (settings) {
        if (AudioSource* music = menuMusic.Get()) music->SetMute(!settings->playBackgroundMusic);
        // The setting can change while the menu is open, so the mute follows it through this
        // listener. The returned id is kept because OnDestroy needs it to unsubscribe.
        musicListener_ = settings->didChangeBackgroundMusicToggleDelegate.Add(this, [this](bool on) {
            if (AudioSource* music = menuMusic.Get()) music->SetMute(!on);
        });
    }
    // Only the state is recorded here; the visible side waits for Start, which reads it back.
    if (GlobalVariables::opponent != GlobalVariables::AIOpponent::Default) {
        // Back from a generals match: straight to the generals screen.
        Log::Info("Jump us to generals screen");
        currentMenuState = CurrentMenuState::GeneralSelection;
    }
}

// Both conditions must hold before the menu jumps. The state is a visited field and may be
// GeneralSelection without a generals opponent, in which case nothing is moved here.
void MainMenuStartUp::Start() {
    // The screens' animation has its controller from now on.
    if (currentMenuState != CurrentMenuState::GeneralSelection ||
        GlobalVariables::opponent == GlobalVariables::AIOpponent::Default)
        return;
    // These three steps replace what the player would normally trigger by walking through the
    // menu. Each reference is optional, and a missing one does not hold up the others.
    if (Animator* animator = menuAnimator.Get()) animator->SetTrigger("SkipToGenerals");
    if (HackedModeOption* option = hackedMode.Get()) option->StartHackedModeDown(0.2f);
    if (MenuCameraHandler* camera = menuCamera.Get()) camera->PlaceAt(MenuCameraHandler::WorldLocation::Left);
}

// The callback captures this component, so it has to be removed before the component goes away.
// During shutdown the settings object is not touched at all.
void MainMenuStartUp::OnDestroy() {
    if (GameSettings::ApplicationIsQuitting()) return;
    if (GameSettings* settings = GameSettings::Instance())
        settings->didChangeBackgroundMusicToggleDelegate.Remove(musicListener_);
}

// Goes back one level from the difficulty screen, so two calls are needed to reach the title:
// DifficultySelection to ModeSelection, then ModeSelection to DefaultMenu.
void MainMenuStartUp::ChangeToDefaultMenu() {
    currentMenuState = currentMenuState == CurrentMenuState::DifficultySelection
                           ? CurrentMenuState::ModeSelection
                           : CurrentMenuState::DefaultMenu;
}

// A new screen needs its own case here; otherwise it falls to the default, gets null, and the back
// key does nothing on it.
Button* MainMenuStartUp::BackButtonOf(CurrentMenuState state) const {
    switch (state) {
    case CurrentMenuState::ModeSelection:
        return modeSelectionBackButton.Get();
    case CurrentMenuState::GeneralSelection:
        return generalsBackButton.Get();
    case CurrentMenuState::DifficultySelection:
        return difficultyBackButton.Get();
    case CurrentMenuState::Credits:
        return creditsBackButton.Get();
    case CurrentMenuState::Achievements:
        return achievementsBackButton.Get();
    case CurrentMenuState::Settings:
        return settingsBackButton.Get();
    default:
        return nullptr;
    }
}

// Does not change currentMenuState itself. It clicks the on-screen button, so the key runs the
// same bindings as a tap, and the state moves only if those bindings call a ChangeTo operation.
void MainMenuStartUp::Back() {
    if (currentMenuState == CurrentMenuState::DefaultMenu) {
        Application::Quit();
        return;
    }
    // A screen without a back button in the scene ignores the key.
    if (Button* back = BackButtonOf(currentMenuState)) back->Click();
}

void MainMenuStartUp::Update() {
    // GetKeyDown reports the press and not the hold, so one press goes back one screen.
    if (Input::GetKeyDown(KeyCode::Escape)) Back();
}

} // namespace tf::game
