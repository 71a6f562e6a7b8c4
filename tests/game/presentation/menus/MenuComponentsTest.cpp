// The menu's small parts on their own: the hidden tap targets' windows, the ghost label, the hacked-mode
// check box, the difficulty mapping and the menu camera's back key.
#include <gtest/gtest.h>

#include "../../GameTestState.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBinding.h"
#include "game/presentation/menus/AnimatedMenu.h"
#include "game/presentation/menus/HackedModeOption.h"
#include "game/presentation/menus/MainMenuHandler.h"
#include "game/presentation/menus/MenuCameraHandler.h"
#include "game/presentation/menus/SecretBetaButton.h"
#include "game/presentation/menus/SecretMainMenu.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {
namespace {

// Each case builds single components on bare objects in a fresh World, with no menu scene loaded.
// Most cases call Start, Advance or Step on the component by hand, which gives exact control over
// frames; the camera case steps the whole world instead.
class MenuParts : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState(::testing::TempDir() + "tf_menu_parts_test.db");
        world = std::make_unique<World>(1);
        world->MakeCurrent();
        // The quit request is process-wide state, and the camera case raises it. Clearing it
        // before and after keeps it from reaching another case.
        Application::ClearQuitRequest();
    }
    void TearDown() override {
        // The world goes first, so its components are destroyed while the save store is still
        // open.
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
        Application::ClearQuitRequest();
    }
    // The returned pointer is borrowed: the world owns the object and its component, and both end
    // with it in TearDown.
    template <class T> T* Make(const char* name) { return world->CreateObject(name)->AddComponent<T>(); }
    std::unique_ptr<World> world;
};

// Taps at given times (seconds from the first) against a 2-second window of 5 taps, stepped at 60 Hz.
TEST_F(MenuParts, TheHiddenTargetUnlocksOnlyForEnoughTapsInsideItsWindow) {
    struct Case {
        const char* name;
        std::vector<float> taps;
        bool unlocks;
    };
    // The window starts at the first tap. With taps 0.6 s apart, four fall within 2 s and the
    // fifth, at 2.4 s, comes too late and starts a new count. In the slow start the tap at 0
    // expires at 2 s, leaving the five from 2.5 s to 2.9 s to count by themselves.
    const Case cases[] = {
        {"five quick taps", {0, 0.2f, 0.4f, 0.6f, 0.8f}, true},
        {"five taps just inside the window", {0, 0.5f, 1.0f, 1.5f, 1.95f}, true},
        {"five taps spread wider than the window", {0, 0.6f, 1.2f, 1.8f, 2.4f}, false},
        {"four quick taps", {0, 0.1f, 0.2f, 0.3f}, false},
        {"a slow start, then five quick taps after the window closed",
         {0, 2.5f, 2.6f, 2.7f, 2.8f, 2.9f},
         true},
    };
    for (const Case& c : cases) {
        SecretMainMenu* target = Make<SecretMainMenu>("Secret");
        target->maxTime = 2;
        target->tapsNeeded = 5;
        int fired = 0;
        size_t next = 0;
        // Five seconds outlast every window in the table. The latest to close in a failing case
        // starts at 2.4 s and ends at about 4.4 s, so the count is back at 0 when it is checked.
        for (int frame = 0; frame <= 5 * 60; ++frame) {
            const float t = static_cast<float>(frame) / 60.0f;
            // The small tolerance keeps a tap in its intended frame when the rounded frame time
            // falls just below the tap time.
            while (next < c.taps.size() && c.taps[next] <= t + 1e-4f) {
                target->Tap();
                ++next;
            }
            // Read after the taps and before Advance, so the unlock is counted only if it happens
            // in Advance.
            const bool before = target->unlocked;
            target->Advance(1.0f / 60.0f);
            if (!before && target->unlocked) ++fired;
        }
        EXPECT_EQ(target->unlocked, c.unlocks) << c.name;
        EXPECT_EQ(fired, c.unlocks ? 1 : 0) << c.name << ": it unlocks once";
        if (!c.unlocks) EXPECT_EQ(target->taps, 0) << c.name << ": the count restarts when the window closes";
    }
}

TEST_F(MenuParts, TheGhostLabelFlipsOnEnoughTapsAndIsThereOnTheNextVisit) {
    SecretBetaButton* version = Make<SecretBetaButton>("Version");
    version->maxTime = 1.5f;
    version->tapsNeeded = 3;
    // The world is not stepped in this case, so Start has to be called by hand.
    version->Start();
    EXPECT_FALSE(version->isGhostMode);
    for (int i = 0; i < 3; ++i)
        version->Tap();
    // Tap only counts; the flip happens when the component advances.
    version->Advance(1.0f / 60.0f);
    EXPECT_TRUE(version->isGhostMode);
    EXPECT_TRUE(GlobalVariables::isGhostMode);
    // The next visit to the menu: a new label starts with the ghost look.
    SecretBetaButton* again = Make<SecretBetaButton>("Version2");
    // This label was never tapped, so its ghost look can only come from the global flag.
    again->Start();
    EXPECT_TRUE(again->isGhostMode);
}

TEST_F(MenuParts, TogglingTheHackedModeTwiceFiresTwiceAndLeavesItOff) {
    HackedModeOption* option = Make<HackedModeOption>("Hacked");
    MainMenuHandler* counter = Make<MainMenuHandler>("Handler");
    // Each toggle flips the developer switch: a visible count of the event list's calls.
    UiBinding flip;
    flip.target = RefBase(counter);
    flip.op = "PlayGameButtonDevMode";
    option->onToggled.push_back(flip);
    option->Start();
    option->SwapHackMode();
    EXPECT_TRUE(option->hackModeEnabled);
    // A flag shows whether the number of calls is odd. After the first toggle, no call or a
    // doubled call would both leave it false.
    EXPECT_TRUE(counter->isDevModeOn);
    option->SwapHackMode();
    EXPECT_FALSE(option->hackModeEnabled);
    EXPECT_FALSE(counter->isDevModeOn) << "fired a second time";
}

TEST_F(MenuParts, APanelSlidesToItsPlaceInHalfASecond) {
    AnimatedMenu* panel = Make<AnimatedMenu>("Panel");
    panel->transform().SetLocalPosition({0, -30, 0});
    panel->ShowDifficulty();
    // 15 frames are a quarter second, half of the slide from 0 to -665, so x should be near
    // -332.5.
    for (int i = 0; i < 15; ++i)
        panel->Step(1.0f / 60.0f);
    EXPECT_NEAR(panel->transform().localPosition().x, -332.5f, 0.5f) << "half way after a quarter second";
    EXPECT_TRUE(panel->moving);
    // 31 frames in total, one more than half a second needs, so rounding in the added frame times
    // cannot leave the slide unfinished.
    for (int i = 0; i < 16; ++i)
        panel->Step(1.0f / 60.0f);
    EXPECT_FALSE(panel->moving);
    // The end position must be the exact target, with no remainder from the steps.
    EXPECT_FLOAT_EQ(panel->transform().localPosition().x, -665);
    panel->ShowMainScreen();
    for (int i = 0; i < 40; ++i)
        panel->Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(panel->transform().localPosition().x, 0);
}

TEST_F(MenuParts, StartGameMapsOneToFourAndAnythingElseToEasy) {
    using D = GlobalVariables::Difficulty;
    const std::pair<int, D> cases[] = {{1, D::Easy}, {2, D::Normal}, {3, D::Hard}, {4, D::Insane},
                                       {0, D::Easy}, {5, D::Easy},   {-1, D::Easy}};
    for (const auto& [number, difficulty] : cases) {
        // Both settings start at values StartGame has to change. Otherwise an Easy or a standard
        // match left by the row before could pass without any work being done.
        GlobalVariables::SetDifficulty(D::Insane);
        GlobalVariables::SetGeneralsMode(true, GlobalVariables::AIOpponent::Hades);
        MainMenuHandler* menu = Make<MainMenuHandler>("Menu");
        menu->StartGame(number); // no SceneManager: nothing loads
        EXPECT_EQ(GlobalVariables::ourDifficulty, difficulty) << number;
        EXPECT_FALSE(GlobalVariables::isGeneralsMode) << "a standard match";
        EXPECT_EQ(GlobalVariables::opponent, GlobalVariables::AIOpponent::Default);
    }
    EXPECT_EQ(MainMenuHandler::LoadingTextFor(0), "加载中... 0.00%");
    // The argument is a fraction from 0 to 1, printed as a percentage with two decimals: 0.5 gives
    // 50.00%.
    EXPECT_EQ(MainMenuHandler::LoadingTextFor(0.5f), "加载中... 50.00%");
}

TEST_F(MenuParts, TheMenuCameraStepsOncePerBackKeyPressTowardsTheCentre) {
    MenuCameraHandler* camera = Make<MenuCameraHandler>("Camera");
    camera->Left.position = {-40, 0, 0};
    camera->Center.position = {0, 0, 0};
    camera->Right.position = {40, 0, 0};
    // 40 units at speed 400 take a tenth of a second, about 6 frames, so the 30 steps below are
    // ample.
    camera->speed = 400;
    world->Step();
    camera->MoveLeft();
    for (int i = 0; i < 30; ++i)
        world->Step();
    ASSERT_EQ(camera->ourPosition, MenuCameraHandler::WorldLocation::Left);
    EXPECT_FLOAT_EQ(camera->transform().position().x, -40);
    // Held for a second: one step to the centre, no quit.
    Input::KeyDown(KeyCode::Escape);
    // The camera reaches the centre early in this second and the key stays down for the rest.
    // Reacting to the held key instead of the press would quit here.
    for (int i = 0; i < 60; ++i)
        world->Step();
    // The release needs a frame of its own, so that the next KeyDown counts as a new press.
    Input::KeyUp(KeyCode::Escape);
    world->Step();
    EXPECT_EQ(camera->ourPosition, MenuCameraHandler::WorldLocation::Center);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 0);
    EXPECT_FALSE(Application::QuitRequested());
    // A second press at the centre quits.
    Input::KeyDown(KeyCode::Escape);
    world->Step();
    EXPECT_TRUE(Application::QuitRequested());
}

} // namespace
} // namespace tf::game
