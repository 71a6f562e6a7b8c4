// The pause menu (pause, resume, the settings rows, the way to the main menu behind its confirmation) and the
// game-over dialog as victory and defeat.
#include "MenuFixture.h"

#include "engine/audiocomp/AudioListener.h"
#include "engine/core/SceneManager.h"
#include "game/presentation/hud/ConfirmDialogVC.h"

namespace tf::game::testing {
namespace {

class PauseMenu : public MenuFixture {
protected:
    GameObject* Menu() { return &pauseMenu->gameObject(); }
    // Follows confirmDialogVC, so tests open the menu and step a frame before calling this.
    GameObject* Dialog() { return &pauseMenu->confirmDialogVC->gameObject(); }
};

TEST_F(PauseMenu, EscapeTwiceOpensAndClosesWithTheirSounds) {
    pauseButton->CallOperation("TogglePauseMenu");
    EXPECT_TRUE(pauseHolder->activeSelf());
    EXPECT_TRUE(GlobalVariables::GamePaused());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(SoundCount("click"), 1);
    Step();
    // A fatal check, because Dialog() on the next line dereferences the pointer.
    ASSERT_NE(pauseMenu->confirmDialogVC.Get(), nullptr);
    EXPECT_FALSE(Dialog()->activeSelf());
    pauseButton->CallOperation("TogglePauseMenu");
    EXPECT_FALSE(pauseHolder->activeSelf());
    EXPECT_FALSE(GlobalVariables::GamePaused());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(SoundCount("ready_chime"), 1);
}

TEST_F(PauseMenu, GoingToTheBackgroundOpensItSilentlyAndComingBackLeavesItOpen) {
    // The true argument means open, not toggle: no sound is played, and the repeated call below
    // leaves the menu open where a toggle would have closed it.
    pauseButton->CallOperation("TogglePauseMenu", true);
    EXPECT_TRUE(pauseHolder->activeSelf());
    EXPECT_TRUE(GlobalVariables::GamePaused());
    EXPECT_TRUE(PlayingSounds().empty());
    pauseButton->TogglePauseMenu(true); // focus lost again: still open, still paused
    EXPECT_TRUE(pauseHolder->activeSelf());
    EXPECT_TRUE(GlobalVariables::GamePaused());
    // Resume and the background both close it.
    pauseMenu->OnResumeButtonPressed();
    EXPECT_FALSE(pauseHolder->activeSelf());
    pauseButton->PresentPauseMenu();
    Step();
    pauseMenu->OnBackgroundOverlayPressed();
    EXPECT_FALSE(pauseHolder->activeSelf());
    EXPECT_FALSE(GlobalVariables::GamePaused());
}

TEST_F(PauseMenu, OpeningClosesTheOtherMenusAndKeepsAnEarlierPause) {
    upgradesButton->PresentUpgradeMenu();
    // This call flips the pause flag. If opening the menu merely flipped it again, the game would
    // run on behind the menu.
    GlobalVariables::ToggleGamePause(); // paused by the tutorial, say
    pauseButton->PresentPauseMenu();
    EXPECT_FALSE(upgradeHolder->activeSelf());
    EXPECT_TRUE(GlobalVariables::GamePaused());
}

TEST_F(PauseMenu, RowsShowTheStoredSettingsAndStoreTheToggles) {
    // Stored before the menu opens, so the rows have to pick it up from the settings. Sound then
    // starts off while music and damage text start on.
    settings->SetPlaySoundEffects(false);
    pauseButton->PresentPauseMenu();
    Step();
    EXPECT_FALSE(pauseMenu->soundToggleOption->state);
    EXPECT_TRUE(pauseMenu->musicToggleOption->state);
    EXPECT_TRUE(pauseMenu->damageToggleOption->state);

    // Pairs each row with the getter of the setting it must change, so that one loop can check
    // them all.
    struct Case {
        const char* what;
        ToggleOptionVC* row;
        bool (GameSettings::*stored)() const;
    } cases[] = {
        {"sound", pauseMenu->soundToggleOption.Get(), &GameSettings::PlaySoundEffects},
        {"music", pauseMenu->musicToggleOption.Get(), &GameSettings::PlayBackgroundMusic},
        {"damage", pauseMenu->damageToggleOption.Get(), &GameSettings::ShowDamageText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read for each row, since the starting values differ: the sound row goes from off to on,
        // the other two from on to off.
        const bool before = (settings->*c.stored)();
        c.row->gameObject().GetComponent<Button>()->Click();
        EXPECT_EQ((settings->*c.stored)(), !before);
        // The row follows the setting's notification.
        EXPECT_EQ(c.row->state, !before);
        EXPECT_EQ(c.row->onStateImage->gameObject().activeSelf(), !before);
        EXPECT_EQ(c.row->offStateImage->gameObject().activeSelf(), before);
    }
}

TEST_F(PauseMenu, MusicOffLowersTheListenerAndTheSwitchIsHeardEvenWithSoundOff) {
    // Opened without its sound, so the single click counted below can only come from the music
    // switch.
    pauseButton->PresentPauseMenuQuiet();
    Step();
    settings->SetPlaySoundEffects(false);
    pauseMenu->DidToggleMusicOption(pauseMenu->musicToggleOption.Get(), false);
    EXPECT_FALSE(settings->PlayBackgroundMusic());
    EXPECT_FALSE(pauseMenu->musicToggleOption->state);
    // Turning music off sets a different listener volume, and turning it on again restores the
    // normal one.
    EXPECT_FLOAT_EQ(AudioListener::Volume(), GlobalVariables::AudioListenerVolumeNoMusic);
    EXPECT_EQ(SoundCount("click"), 1);
    pauseMenu->DidToggleMusicOption(pauseMenu->musicToggleOption.Get(), true);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), GlobalVariables::AudioListenerVolume);
}

TEST_F(PauseMenu, DecliningTheMainMenuReturnsToThePausedMenu) {
    pauseButton->PresentPauseMenu();
    Step();
    // The confirmation takes the menu's place under the same holder, so the holder stays on and
    // the game stays paused until the player decides.
    pauseMenu->OnMainMenuButtonPressed();
    EXPECT_TRUE(Dialog()->activeSelf());
    EXPECT_FALSE(Menu()->activeSelf());
    EXPECT_TRUE(GlobalVariables::GamePaused());
    pauseMenu->confirmDialogVC->OnDeclineButtonPressed();
    EXPECT_TRUE(Menu()->activeSelf());
    EXPECT_FALSE(Dialog()->activeSelf());
    EXPECT_TRUE(GlobalVariables::GamePaused());
    EXPECT_TRUE(pauseHolder->activeSelf());
}

TEST_F(PauseMenu, ConfirmingTheMainMenuLeavesTheMatch) {
    // A short match: the controller goes straight to the menu scene.
    SceneManager scenes(*world);
    std::vector<std::string> loaded;
    SceneManager::ClearRegisteredScenes();
    // The match scene is registered too, so that a wrong load of it would appear in the list
    // beside the menu.
    SceneManager::RegisterScene(GameManager::kGameWorldScene, [&](World&) { loaded.push_back("match"); });
    SceneManager::RegisterScene(GameManager::kMainMenuScene, [&](World&) { loaded.push_back("menu"); });
    pauseButton->PresentPauseMenu();
    Step();
    pauseMenu->OnMainMenuButtonPressed();
    pauseMenu->confirmDialogVC->OnConfirmButtonPressed();
    // The load is not expected to be finished when the button call returns; it gets four frames.
    Step(4);
    EXPECT_EQ(loaded, std::vector<std::string>{"menu"});
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // The loaders hold a reference to the local list above and must not stay registered after this
    // test returns.
    SceneManager::ClearRegisteredScenes();
}

TEST_F(PauseMenu, ResigningALongMatchGoesThroughTheDefeatDialog) {
    // 2,000 base damage counts 100 seconds: past the 90 of the rule. The advert step of the publisher layer
    // is not there yet, so the dialog's main-menu choice follows at once.
    hud->gameOverDialogVC = gameOver;
    // The rule counts 20 damage as one second, so 2,000 gives 100 s, and 90 s would be reached at
    // 1,800.
    player->spawnBase->currentHealthDeficit = 2000;
    // Closed first, so that finding it active afterwards shows that resigning opened it.
    gameOverHolder->SetActive(false);
    gm->ResignGameToMainMenu();
    EXPECT_TRUE(gameOverHolder->activeSelf());
    EXPECT_TRUE(gameOver->defeatImage->gameObject().activeSelf());
    EXPECT_EQ(mainMenuCount, 1);
}

TEST_F(PauseMenu, ResigningALongMatchWithoutADefeatDialogGoesStraightToTheMenu) {
    // The controller asks for the dialog; with nobody showing one it leaves the match itself.
    SceneManager scenes(*world);
    std::vector<std::string> loaded;
    SceneManager::ClearRegisteredScenes();
    SceneManager::RegisterScene(GameManager::kMainMenuScene, [&](World&) { loaded.push_back("menu"); });
    // The damage is the same as in the test before; only the missing dialog changes the way out.
    hud->gameOverDialogVC = nullptr;
    player->spawnBase->currentHealthDeficit = 2000;
    gameOverHolder->SetActive(false);
    Ref<GameObject> holder(gameOverHolder); // the menu's load takes the match's objects with it
    gm->ResignGameToMainMenu();
    Step(4);
    EXPECT_EQ(loaded, std::vector<std::string>{"menu"});
    EXPECT_TRUE(!holder || !holder->activeSelf()); // no defeat dialog was shown on the way
    SceneManager::ClearRegisteredScenes();
}

TEST_F(PauseMenu, ConfirmationRaisesItsAnswer) {
    // A separate dialog made from the template, with its own listener, so the answers do not drive
    // the pause menu.
    ConfirmDialogVC* dialog =
        world->Instantiate(*world->FindTemplate("ConfirmDialog"))->GetComponent<ConfirmDialogVC>();
    std::vector<bool> answers;
    dialog->didDismissDialogDelegate.Add([&](ConfirmDialogVC* d, bool yes) {
        EXPECT_EQ(d, dialog);
        answers.push_back(yes);
    });
    // The order is title, question, confirm text, decline text.
    dialog->updateWith("标题", "问题", "好", "不");
    EXPECT_EQ(dialog->promptLabel->Text(), "问题");
    EXPECT_EQ(dialog->confirmButtonText->Text(), "好");
    // The dialog does not lock itself after an answer. Each press raises its own result and plays
    // its own click, which is why both presses are recorded.
    dialog->OnConfirmButtonPressed();
    dialog->OnDeclineButtonPressed();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(SoundCount("click"), 2);
}

class GameOver : public MenuFixture {};

TEST_F(GameOver, VictoryAndDefeatReadTheirTexts) {
    struct Case {
        bool victory;
        const char* retry;
    } cases[] = {{true, "重玩"}, {false, "再试一次"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.victory);
        // The dialog ignores a call while it is open, so the defeat round needs it closed again.
        gameOverHolder->SetActive(false);
        gameOver->PresentGameOverMenu(c.victory);
        EXPECT_TRUE(gameOverHolder->activeSelf());
        EXPECT_EQ(gameOver->victoryImage->gameObject().activeSelf(), c.victory);
        EXPECT_EQ(gameOver->defeatImage->gameObject().activeSelf(), !c.victory);
        EXPECT_EQ(gameOver->retryButtonText->Text(), c.retry);
        EXPECT_EQ(gameOver->mainMenuButtonText->Text(), "主菜单");
    }
}

TEST_F(GameOver, OpensOnceClosingMenusAndHidingTheHud) {
    // Gives the dialog an open menu to close.
    upgradesButton->PresentUpgradeMenu();
    gameOver->PresentGameOverMenu(true);
    EXPECT_FALSE(upgradeHolder->activeSelf());
    EXPECT_FALSE(pauseButton->gameObject().activeSelf());
    EXPECT_FALSE(turretBar->gameObject().activeSelf());
    // A second call (the other base falling too) changes nothing.
    gameOver->PresentGameOverMenu(false);
    EXPECT_TRUE(gameOver->victoryImage->gameObject().activeSelf());
    EXPECT_EQ(gameOver->retryButtonText->Text(), "重玩");
}

TEST_F(GameOver, TheDialogSaysHowLongTheMatchRanWhatFellAndTheAgeReached) {
    GameObject* statsObject = world->CreateObject("Stats");
    statsObject->AddComponent<RectTransform>();
    gameOver->statsLabel = statsObject->AddComponent<Label>();
    gameOver->timeKey = "T";
    gameOver->killsKey = "K";
    gameOver->ageKey = "A";
    gameOver->ageNames = {"Stone", "Bronze"};
    // 754.9 s is 12 * 60 + 34.9, and the fraction is dropped, giving 12:34. Ages count from 1, so
    // age 2 is the second name, Bronze.
    gameOver->ShowStats(754.9, 57, 2);
    EXPECT_EQ(gameOver->statsLabel->Text(), "T 12:34    K 57    A Bronze");
    gameOver->ShowStats(5, 0, 9); // an age without a name leaves the age out
    EXPECT_EQ(gameOver->statsLabel->Text(), "T 0:05    K 0");
    // Seconds are cut, not rounded, so 59.99 stays at 0:59. Minutes do not roll over into hours:
    // 3725 is 62 * 60 + 5, giving 62:05. A negative time reads as 0:00.
    const struct {
        double seconds;
        const char* text;
    } times[] = {{0, "0:00"}, {59.99, "0:59"}, {60, "1:00"}, {3725, "62:05"}, {-3, "0:00"}};
    for (const auto& t : times)
        EXPECT_EQ(GameOverDialogVC::FormatMatchTime(t.seconds), t.text) << t.seconds;
}

// Escape after the match ended opened the pause menu behind the game-over dialog and paused the game.
TEST_F(GameOver, NeitherTheBackKeyNorALostFocusOpensThePauseMenuOverIt) {
    gameOver->PresentGameOverMenu(false);
    // Tries both ways in: the toggle of the back key, then the open-only call of a lost focus. A
    // refused call must leave no trace, so the pause flag and the click count are checked as well
    // as the holder.
    pauseButton->CallOperation("TogglePauseMenu");
    pauseButton->CallOperation("TogglePauseMenu", true);
    EXPECT_FALSE(pauseHolder->activeSelf());
    EXPECT_FALSE(GlobalVariables::GamePaused());
    EXPECT_EQ(SoundCount("click"), 0);
    EXPECT_TRUE(gameOverHolder->activeSelf());
}

TEST_F(GameOver, ButtonsRaiseTheirChoices) {
    gameOver->PresentGameOverMenu(false);
    Step();
    // Confirm means play again and decline means main menu. The dialog only raises the choice; the
    // fixture's counters stand in for whoever acts on it.
    gameOver->OnConfirmButtonPressed();
    EXPECT_EQ(playAgainCount, 1);
    gameOver->OnDeclineButtonPressed();
    EXPECT_EQ(mainMenuCount, 1);
    // The black comes from the holder's own image, so the dialog object can be hidden while the
    // loading text shows.
    gameOver->GoToBlack();
    EXPECT_EQ(gameOverHolder->GetComponent<Image>()->color, Color::Black());
    EXPECT_TRUE(loadingText->activeSelf());
    EXPECT_FALSE(gameOver->gameObject().activeSelf());
}

} // namespace
} // namespace tf::game::testing

namespace tf::game::testing {
namespace {

TEST_F(PauseMenu, PanelSlidesInFromTheTopWhilePaused) {
    // The panel may be missing, so the lookup is tested before its object is taken, and the check
    // below then ends the test.
    GameObject* panel =
        pauseMenu->transform().Find("Panel") ? &pauseMenu->transform().Find("Panel")->gameObject() : nullptr;
    ASSERT_NE(panel, nullptr);
    auto* rect = panel->GetComponent<RectTransform>();
    // The resting place has to be read before opening, because the opening call itself moves the
    // panel: the next check finds it displaced without a single frame stepped.
    const Vec2 home = rect->anchoredPosition;
    pauseButton->PresentPauseMenu();
    EXPECT_GT(rect->anchoredPosition.y, home.y + 100); // starts above its place
    Step(30);                                          // game time stands still; the slide runs on real time
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, home.y);
}

} // namespace
} // namespace tf::game::testing
