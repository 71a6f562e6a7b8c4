// Gamepad focus navigation through the EventSystem: any screen's Selectables are reachable with the d-pad or
// the left stick, South presses the focused one, covered or disabled ones are skipped, and a frame shows the
// focus while the pad is in use.
#include "UiTestUtil.h"
#include "engine/core/Gamepad.h"
#include "engine/ui/Button.h"

namespace tf {
namespace {

class FocusNavigationTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeScreenCanvas();
        events = MakeEventSystem();
        // A row of three buttons and one below the middle one.
        left = MakeButton("Left", {-300, 100});
        middle = MakeButton("Middle", {0, 100});
        right = MakeButton("Right", {300, 100});
        below = MakeButton("Below", {0, -150});
        Frame();
    }
    Button* MakeButton(const std::string& name, Vec2 pos) {
        Image* img = MakeImage(*canvas, name, pos, {160, 80});
        Button* b = img->gameObject().AddComponent<Button>();
        b->clicked.Add([this, name] { clicks.push_back(name); });
        return b;
    }
    void Pad(PadButton b) {
        Gamepad::ButtonDown(b);
        Frame();
        Gamepad::ButtonUp(b);
        Frame();
    }
    std::string FocusedName() const {
        Selectable* s = events->Focused();
        return s ? s->gameObject().name : "";
    }

    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    Button *left = nullptr, *middle = nullptr, *right = nullptr, *below = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(FocusNavigationTest, DPadWalksTheButtonsAndSouthPressesTheFocusedOne) {
    Pad(PadButton::DPadRight); // the first press only shows the focus: the button nearest the middle
    EXPECT_EQ(FocusedName(), "Middle");
    const struct {
        PadButton button;
        const char* focus;
    } walk[] = {{PadButton::DPadRight, "Right"}, {PadButton::DPadRight, "Right"}, // nothing further right
                {PadButton::DPadLeft, "Middle"}, {PadButton::DPadLeft, "Left"},
                {PadButton::DPadDown, "Below"},  {PadButton::DPadUp, "Middle"}};
    for (const auto& step : walk) {
        Pad(step.button);
        EXPECT_EQ(FocusedName(), step.focus);
    }
    EXPECT_TRUE(clicks.empty());
    Pad(PadButton::South);
    EXPECT_EQ(clicks, std::vector<std::string>{"Middle"});
}

TEST_F(FocusNavigationTest, LeftStickMovesOncePerPush) {
    Pad(PadButton::DPadUp);
    Gamepad::SetAxis(PadAxis::LeftX, 1.f);
    Frame();
    Frame(); // held: no second move
    EXPECT_EQ(FocusedName(), "Right");
    Gamepad::SetAxis(PadAxis::LeftX, 0.f);
    Frame();
    Gamepad::SetAxis(PadAxis::LeftX, -1.f);
    Frame();
    EXPECT_EQ(FocusedName(), "Middle");
}

TEST_F(FocusNavigationTest, CoveredAndDisabledButtonsAreSkipped) {
    right->SetInteractable(false);
    // A dialog over the left button: its own image takes the pointer there.
    Image* dialog = MakeImage(*canvas, "Dialog", {-300, 100}, {200, 120});
    (void)dialog;
    Frame();
    std::vector<std::string> names;
    for (Selectable* s : events->NavigationCandidates())
        names.push_back(s->gameObject().name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Below", "Middle"}));
}

TEST_F(FocusNavigationTest, FrameShowsWhileThePadIsInUseAndFollowsTheFocus) {
    Pad(PadButton::DPadLeft);
    GameObject* frame = events->FocusFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->transform().parent(), &middle->gameObject().transform());
    // Just outside the focused rectangle, on every side.
    const auto inner = middle->gameObject().GetComponent<RectTransform>()->GetWorldCorners();
    const auto outer = frame->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_LT(outer[0].x, inner[0].x);
    EXPECT_LT(outer[0].y, inner[0].y);
    EXPECT_GT(outer[2].x, inner[2].x);
    EXPECT_GT(outer[2].y, inner[2].y);
    // The frame's bars never take the pointer: a tap on the button's edge still clicks it.
    Tap({568 + 0, 320 + 100 + 39});
    EXPECT_EQ(clicks, std::vector<std::string>{"Middle"});
    // The tap handed control to the pointer: no frame until the pad is used again.
    EXPECT_EQ(events->FocusFrame(), nullptr);
    Pad(PadButton::DPadLeft);
    ASSERT_NE(events->FocusFrame(), nullptr);
    EXPECT_EQ(events->FocusFrame()->transform().parent(), &left->gameObject().transform());
}

TEST_F(FocusNavigationTest, FocusOnADestroyedButtonStartsAgainFromTheMiddle) {
    Pad(PadButton::DPadLeft);
    Pad(PadButton::DPadLeft);
    ASSERT_EQ(FocusedName(), "Left");
    world.Destroy(&left->gameObject());
    Frame();
    EXPECT_EQ(events->FocusFrame(), nullptr);
    Pad(PadButton::DPadLeft);
    EXPECT_EQ(FocusedName(), "Middle");
}

// A control just a little lower but off to the side loses to one straight below, even though it is nearer:
// the HUD's speed button must lead down to the bottom row, not sideways to the evolve button.
TEST_F(FocusNavigationTest, StraightAheadBeatsNearButOffToTheSide) {
    MakeButton("Side", {200, 70});       // 30 below Right, 100 to its left
    MakeButton("FarBelow", {300, -250}); // 350 straight below Right
    Frame();
    Pad(PadButton::DPadRight); // shows the focus on Middle
    Pad(PadButton::DPadRight); // Side
    Pad(PadButton::DPadRight);
    ASSERT_EQ(FocusedName(), "Right");
    Pad(PadButton::DPadDown);
    EXPECT_EQ(FocusedName(), "FarBelow");
}

} // namespace
} // namespace tf
