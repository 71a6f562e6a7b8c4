#pragma once
// MainMenuStartUp: which screen of the main menu is showing, and the back key. The screens themselves are
// switched by the menu's animation state machine (menuAnimator) whose triggers the buttons fire; the buttons
// also call the ChangeTo... operations so the back key knows where it is. When the player comes back from a
// generals match the menu opens on the generals screen.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace tf {
class Animator;
class AudioSource;
class Button;
} // namespace tf

namespace tf::game {

class HackedModeOption;
class MenuCameraHandler;

class MainMenuStartUp : public Component {
    TF_COMPONENT(MainMenuStartUp, Component)
public:
    enum class CurrentMenuState : int {
        DefaultMenu = 0,         // title screen
        ModeSelection = 1,       // standard game or generals
        GeneralSelection = 2,    // choice of general
        DifficultySelection = 3, // Easy, Normal, Hard, Insane
        Credits = 4,
        Achievements = 5,
        Settings = 6
    };

    CurrentMenuState currentMenuState = CurrentMenuState::DefaultMenu;
    Ref<Animator> menuAnimator;
    // The back button of each screen: the back key clicks it.
    Ref<Button> difficultyBackButton;
    Ref<Button> modeSelectionBackButton;
    Ref<Button> generalsBackButton;
    Ref<Button> achievementsBackButton;
    Ref<Button> creditsBackButton;
    Ref<Button> settingsBackButton;
    Ref<HackedModeOption> hackedMode;
    Ref<AudioSource> menuMusic;        // the menu's theme: follows the music setting
    Ref<MenuCameraHandler> menuCamera; // placed over the generals screen's side when the menu opens there

    void OnDestroy() override;
    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<MainMenuStartUp>& t);
    void Awake() override;
    void Start() override;
    void Update() override;

    void ChangeMenuState(CurrentMenuState newMenuState) { currentMenuState = newMenuState; }
    // From the difficulty screen back to the mode screen; from any other screen to the title.
    void ChangeToDefaultMenu();
    void ChangeToModeSelectionMenu() { currentMenuState = CurrentMenuState::ModeSelection; }
    void ChangeToGeneralSelection() { currentMenuState = CurrentMenuState::GeneralSelection; }
    void ChangeToDifficultySelection() { currentMenuState = CurrentMenuState::DifficultySelection; }
    void ChangeToCreditsMenu() { currentMenuState = CurrentMenuState::Credits; }
    void ChangeToAchievementsMenu() { currentMenuState = CurrentMenuState::Achievements; }
    void ChangeToSettingsMenu() { currentMenuState = CurrentMenuState::Settings; }
    // The back button of the current screen (none on the title screen or when the scene has none).
    Button* BackButtonOf(CurrentMenuState state) const;
    // The back key: quits on the title screen, otherwise clicks the screen's back button.
    void Back();

private:
    int musicListener_ = 0;
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::MainMenuStartUp::CurrentMenuState, {"DefaultMenu", 0}, {"ModeSelection", 1},
              {"GeneralSelection", 2}, {"DifficultySelection", 3}, {"Credits", 4}, {"Achievements", 5},
              {"Settings", 6})
