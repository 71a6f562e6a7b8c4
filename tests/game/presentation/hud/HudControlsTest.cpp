// The HUD's own small controls: world speed, the back key and focus loss reaching the pause button, the
// tutorial overlay, the debug panel, the toggle button and the battlefield scroll overlay.
#include "HudFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/presentation/hud/BetterButtonToggleIcon.h"
#include "game/presentation/hud/PauseButtonVC.h"
#include "game/presentation/hud/ScrollRectOverlay.h"
#include "game/presentation/hud/TurnOffHUD.h"

namespace tf::game::testing {

namespace {

// Drives the small HUD controls through the calls the engine itself would make (button handlers,
// key and pointer input, focus messages, drag callbacks) and reads back the time scale, the pause
// flag and which objects are active. Tests that need a whole match call BuildMatch and use the
// panels it wires; the toggle button and the scroll overlay need no match, so they are assembled
// by hand in the bare world. Settings and fixture knobs that affect the HUD must be set before
// BuildMatch, because the HUD reads them while it starts.
class HudControls : public HudFixture {};

// Each row is the state after one tap: the first gives 1.5 with one mark, the second 2.0 with
// both, and the third returns to 1.0 with none, which closes the cycle.
TEST_F(HudControls, TheSpeedButtonCyclesNormalFastFastestAndBack) {
    BuildMatch();
    const struct {
        float timeScale;
        bool mark1, mark2;
    } expected[] = {{1.5f, true, false}, {2.0f, true, true}, {1.0f, false, false}};
    // The template leaves both marks active, so finding them off here shows that the button set
    // its own starting look.
    EXPECT_FALSE(speed->speed1->gameObject().activeSelf());
    EXPECT_FALSE(speed->speed2->gameObject().activeSelf());
    std::vector<GlobalVariables::WorldSpeed> announced;
    // The handler holds a reference to a local vector while the button lives until TearDown, so
    // nothing may toggle the speed once the test body has returned.
    speed->didToggleOption.Add([&](GlobalVariables::WorldSpeed s) { announced.push_back(s); });
    for (auto e : expected) {
        speed->OnButtonClick();
        EXPECT_FLOAT_EQ(Time::TimeScale(), e.timeScale);
        EXPECT_EQ(speed->speed1->gameObject().activeSelf(), e.mark1);
        EXPECT_EQ(speed->speed2->gameObject().activeSelf(), e.mark2);
    }
    // Each tap announces the speed in force before it.
    using WS = GlobalVariables::WorldSpeed;
    // The first tap raises the scale from 1.0 to 1.5 yet reports Normal, and the tap that returns
    // to 1.0 reports Fastest. A listener that wants the new speed can't take it from the argument.
    EXPECT_EQ(announced, (std::vector<WS>{WS::Normal, WS::Fast, WS::Fastest}));
}

// The code-built HUD template has no pause button, so one is attached to the live HUD after the
// match is built. A plain object stands in for the menu, since only its active state matters here.
TEST_F(HudControls, TheBackKeyTogglesAndFocusLossPresentsThePauseMenu) {
    BuildMatch();
    GameObject* holder = world->CreateObject("PauseMenuHolder");
    holder->SetActive(false);
    auto* pause = world->CreateObject("PauseButton")->AddComponent<PauseButtonVC>();
    pause->pauseMenuHolder = holder;
    hud->pauseButtonVC = pause;
    // Press and release each get a frame of their own, so the HUD sees the key go down once and
    // the next press counts as a new one.
    auto pressEscape = [&] {
        Input::KeyDown(KeyCode::Escape);
        Step();
        Input::KeyUp(KeyCode::Escape);
        Step();
    };
    pressEscape();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(GlobalVariables::GamePaused());
    pressEscape();
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FALSE(GlobalVariables::GamePaused());
    // The two messages have opposite senses: focus true and pause false both mean that the game is
    // in the foreground.
    world->SendApplicationFocus(true);
    world->SendApplicationPause(false);
    EXPECT_FALSE(holder->activeSelf()); // regaining the foreground does nothing
    // Both messages for one loss arrive back to back. The second must leave the menu open, so
    // focus loss has to present the menu rather than toggle it as the back key does.
    world->SendApplicationFocus(false);
    world->SendApplicationPause(true);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(GlobalVariables::GamePaused());
    world->SendApplicationFocus(true); // coming back leaves the menu open
    EXPECT_TRUE(holder->activeSelf());
}

// The request comes from the settings flag, which has to be up before BuildMatch since the overlay
// consumes it during start-up.
TEST_F(HudControls, TheTutorialPausesOnceAndATapResumes) {
    settings->showTutorial = true;
    BuildMatch();
    TutorialOverlayVC* tutorial = hud->tutorialOverlayVC.Get();
    EXPECT_TRUE(GlobalVariables::GamePaused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(tutorial->overlayHolder->activeSelf());
    EXPECT_FALSE(settings->showTutorial); // at most once per run
    tutorial->OnTapAnywhereToDismiss();
    EXPECT_FALSE(GlobalVariables::GamePaused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // The pause ends within the tap itself, but the overlay is only expected to be gone after one
    // more frame.
    Step();
    EXPECT_FALSE(tutorial->overlayHolder->activeSelf());
    EXPECT_FALSE(tutorial->Showing());
    // Hidden, not gone: the pause menu can show the page again, and it pauses again until tapped away.
    tutorial->ShowTutorial(true);
    EXPECT_TRUE(GlobalVariables::GamePaused());
    EXPECT_TRUE(tutorial->Showing());
    tutorial->OnTapAnywhereToDismiss();
    EXPECT_FALSE(GlobalVariables::GamePaused());
}

// The store says the tutorial was not seen, so only the first-match knob, off by default, keeps it
// from showing. This separates the rule from the stored value.
TEST_F(HudControls, WithoutTheTutorialFlagTheOverlayIsHidden) {
    SaveManager::SetTutorialSeen(false);
    BuildMatch();
    EXPECT_FALSE(GlobalVariables::GamePaused());
    Step();
    EXPECT_FALSE(hud->tutorialOverlayVC->overlayHolder->activeSelf());
    EXPECT_FALSE(SaveManager::TutorialSeen()); // without the first-match rule nothing is recorded
}

TEST_F(HudControls, TheFirstMatchOnAFreshStoreShowsTheTutorialAndRecordsIt) {
    tutorialOnFirstMatch = true;
    SaveManager::SetTutorialSeen(false); // a store that never showed it
    BuildMatch();
    EXPECT_TRUE(GlobalVariables::GamePaused());
    EXPECT_TRUE(hud->tutorialOverlayVC->Showing());
    // The record is made as the tutorial appears and does not wait for the tap: the overlay is
    // still showing when this is checked.
    EXPECT_TRUE(SaveManager::TutorialSeen());
}

// Same set-up as the fresh store but for the stored value, so that value alone decides whether the
// overlay shows.
TEST_F(HudControls, AStoreThatSawTheTutorialStartsTheMatchWithoutIt) {
    tutorialOnFirstMatch = true;
    SaveManager::SetTutorialSeen();
    BuildMatch();
    EXPECT_FALSE(GlobalVariables::GamePaused());
    EXPECT_FALSE(hud->tutorialOverlayVC->Showing());
}

// The panel's object is inactive for the whole test, so expanding, logging and clearing have to
// work by direct call without any frame update.
TEST_F(HudControls, TheDebugPanelShowsOnlyWithItsSettingAndLogsItsOwnActions) {
    BuildMatch();
    DebugPanelVC* panel = hud->debugPanel.Get();
    EXPECT_FALSE(panel->gameObject().activeSelf());

    // Start-up may already have logged something; emptying the label first makes the exact text
    // comparison below possible.
    panel->debugLog->SetText("");
    panel->ToggleExpand();
    EXPECT_TRUE(panel->expanded);
    EXPECT_FLOAT_EQ(panel->GetComponent<RectTransform>()->size().y, DebugPanelVC::kExpandedHeight);
    panel->Log("spawned");
    panel->ToggleExpand();
    EXPECT_FALSE(panel->expanded);
    EXPECT_FLOAT_EQ(panel->GetComponent<RectTransform>()->size().y, DebugPanelVC::kCollapsedHeight);
    EXPECT_FALSE(panel->debugLog->gameObject().activeSelf());
    // Every entry is written with a newline in front, so a log that starts empty begins with a
    // blank line. Collapsing hides the label but keeps its text and adds an entry of its own.
    EXPECT_EQ(panel->debugLog->Text(), "\ndebug log expanded\nspawned\ndebug log collapsed");
    panel->ClearLog();
    // Clearing empties the text first and logs itself afterwards, so the label ends with one entry
    // instead of none.
    EXPECT_EQ(panel->debugLog->Text(), "\ndebug log cleared");
}

TEST_F(HudControls, TheDebugPanelShowsWithItsSetting) {
    settings->showDebugUI = true;
    BuildMatch();
    EXPECT_TRUE(hud->debugPanel->gameObject().activeSelf());
}

// The look has four states, selected or not and pressed or not, each with its own sprite and icon
// offset. All four offsets differ, so a mix-up between states shows in the icon's pivot.
TEST_F(HudControls, AToggleButtonShowsItsSelectionAndPressedOffsets) {
    GameObject* o = world->CreateObject("Toggle");
    o->AddComponent<RectTransform>();
    auto* image = o->AddComponent<Image>();
    auto* look = o->AddComponent<BetterButtonToggleIcon>();
    look->normalSprite = "hud/hud/button";
    look->selectedSprite = "hud/hud/button_selected";
    look->pressedSprite = "hud/hud/button_pressed";
    look->pressedSelectedSprite = "hud/hud/button_selected_pressed";
    look->normalOffset = {0.5f, 0.5f};
    look->pressedOffset = {0.5f, 0.6f};
    look->selectedOffset = {0.5f, 0.45f};
    look->pressedSelectedOffset = {0.5f, 0.55f};
    GameObject* iconObject = world->CreateObject("Icon", &o->transform());
    look->iconTranform = iconObject->AddComponent<RectTransform>();
    look->iconImage = iconObject->AddComponent<Image>();
    look->normalIcon = "hud/icons/info";
    look->selectedIcon = "hud/icons/close";
    // The button is added after the look and finds it on the same object; the assertion on bb
    // checks that link, which nothing here assigns.
    auto* button = o->AddComponent<BetterToggleButton>();
    button->transition = SelectableTransition::SpriteSwap;
    ASSERT_EQ(button->bb.Get(), look);

    button->SetSelected(true);
    EXPECT_EQ(image->sprite, "hud/hud/button_selected");
    // With SpriteSwap the pressed picture is kept in the button's sprite set, so a change of
    // selection has to replace both the image's sprite and this entry.
    EXPECT_EQ(button->sprites.pressed, "hud/hud/button_selected_pressed");
    EXPECT_EQ(look->iconImage->sprite, "hud/icons/close");
    EXPECT_EQ(look->iconTranform->pivot, look->selectedOffset);
    PointerData press;
    button->OnPointerDown(press);
    EXPECT_EQ(look->iconTranform->pivot, look->pressedSelectedOffset);
    // The release comes before the deselection; otherwise the final pivot would be the pressed
    // offset, 0.6, instead of the normal 0.5.
    button->OnPointerUp(press);
    button->SetSelected(false);
    EXPECT_EQ(image->sprite, "hud/hud/button");
    EXPECT_EQ(button->sprites.pressed, "hud/hud/button_pressed");
    EXPECT_EQ(look->iconImage->sprite, "hud/icons/info");
    EXPECT_EQ(look->iconTranform->pivot, look->normalOffset);
}

TEST_F(HudControls, TheScrollOverlayAnnouncesAPressAndScrollsFromWhereTheFingerWentDown) {
    GameObject* canvasObject = world->CreateObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();
    GameObject* viewObject = world->CreateObject("Overlay", &canvasObject->transform());
    auto* viewRect = viewObject->AddComponent<RectTransform>();
    viewRect->SetAnchors({0, 0}, {1, 1});
    viewRect->SetSizeDelta({0, 0});
    GameObject* contentObject = world->CreateObject("Content", &viewObject->transform());
    auto* content = contentObject->AddComponent<RectTransform>();
    // The content hangs from the left edge with its pivot there too, so scroll position 0 shows
    // its left end and dragging left raises the value.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({4000, 0});
    auto* overlay = viewObject->AddComponent<ScrollRectOverlay>();
    overlay->content = content;
    // The view is stretched over the canvas and has no size of its own. The rebuild lays it out
    // before the drag and the arithmetic below use its width.
    canvasObject->GetComponent<Canvas>()->Rebuild();
    int touches = 0;
    overlay->didTouchScrollRectOverlay.Add([&] { ++touches; });

    PointerData press;
    press.position = press.pressPosition = {600, 300};
    // The press is announced at once but its data is held back until a drag really begins, so a
    // plain tap would announce without scrolling.
    overlay->OnInitializePotentialDrag(press);
    EXPECT_EQ(touches, 1);
    ASSERT_TRUE(overlay->delayedPotentialDragData.has_value());
    PointerData drag = press;
    drag.position = {570, 300}; // crossed the threshold 30 px to the left
    overlay->OnBeginDrag(drag);
    EXPECT_FALSE(overlay->delayedPotentialDragData.has_value());
    const float afterBegin = overlay->NormalizedPosition();
    EXPECT_FLOAT_EQ(afterBegin, 0.0f); // the drag starts where the finger went down
    drag.position = {500, 300};
    overlay->OnDrag(drag);
    const float moved = overlay->NormalizedPosition();
    EXPECT_GT(moved, 0.0f);
    // The full 100 px from the press count, not 70 px from the threshold.
    float scrollable = 4000 - viewRect->size().x;
    const float scale = canvasObject->GetComponent<Canvas>()->ScaleFactor();
    // The normalized position times the scrollable width gives content units, and dividing screen
    // pixels by the canvas scale gives the same units. At scale 1 the expected distance is 100;
    // counting from the threshold would give 70, far outside the tolerance of 1.
    EXPECT_NEAR(moved * scrollable, 100 / scale, 1.0f);
}

TEST_F(HudControls, FourQuickTapsOnTheHiddenSwitchHideTheHudAndFourMoreShowIt) {
    BuildMatch();
    // The physics world refers to the scene world. As a local it is destroyed at the end of the
    // test body, before TearDown drops the scene world.
    PhysicsWorld physics(*world);
    Screen::SetSize({1136, 640});
    GameObject* cameraObject = world->CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->orthographicSize = 16;
    GameObject* switchObject = world->CreateObject("HudSwitch");
    switchObject->transform().SetPosition({10, 5, 0});
    auto* box = switchObject->AddComponent<BoxCollider2D>();
    // Three units at 20 pixels each make the switch 60 pixels wide and high, from (738, 390) to
    // (798, 450). The tap at (768, 420) hits its middle and the one at (100, 100) is far outside.
    box->size = {3, 3};
    auto* hidden = switchObject->AddComponent<TurnOffHUD>();
    hidden->ourCollider = box;
    Step();
    ASSERT_EQ(hidden->hud.Get(), &hud->gameObject());
    // World (10, 5) on a 1136 x 640 screen seeing 32 units of height: 20 pixels per unit from the centre.
    const Vec2 onSwitch{568 + 200, 320 + 100};
    // One tap takes two frames, so four taps last 8 frames, well inside the two-second limit.
    auto tap = [&](Vec2 p) {
        Input::PointerDown(p);
        Step();
        Input::PointerUp(p);
        Step();
    };
    // Three taps, then a wait longer than two seconds: nothing.
    for (int i = 0; i < 3; ++i)
        tap(onSwitch);
    StepSeconds(2.1);
    EXPECT_EQ(hidden->taps, 0);
    // This lone tap opens a new series and is the first of the four; the three in the loop below
    // complete it.
    tap(onSwitch);
    EXPECT_TRUE(hud->gameObject().activeSelf());
    // Four within two seconds hide the HUD on the frame after the fourth; a tap elsewhere does not count.
    tap(Vec2{100, 100});
    for (int i = 0; i < 3; ++i)
        tap(onSwitch);
    EXPECT_TRUE(std::any_of(Log::Lines().begin(), Log::Lines().end(),
                            [](const LogLine& l) { return l.text == "Secret Button Clicked"; }));
    EXPECT_FALSE(hud->gameObject().activeSelf());
    // A wait beyond the limit separates the two series, so the four taps that follow count from
    // zero.
    StepSeconds(2.1);
    for (int i = 0; i < 4; ++i)
        tap(onSwitch);
    // The switch is not a child of the HUD, so it keeps running while the HUD is inactive and can
    // bring it back.
    EXPECT_TRUE(hud->gameObject().activeSelf());
}

} // namespace
} // namespace tf::game::testing
