#include "UiTestUtil.h"

#include "engine/scene2d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace tf {
namespace {

class PointerRoutingTest : public UiTest {
protected:
    EventSystem* events = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        events = MakeEventSystem();
    }
    // A button image centred `pos` UI units from the canvas centre; counts its clicks.
    Button* MakeButton(Component& parent, const std::string& name, Vec2 pos, Vec2 size, int& clicks) {
        Image* img = MakeImage(parent, name, pos, size);
        Button* b = img->gameObject().AddComponent<Button>();
        b->clicked.Add([&clicks] { ++clicks; });
        return b;
    }
    static constexpr Vec2 kCentre{568, 320};
};

TEST_F(PointerRoutingTest, TopmostButtonTakesTheClick) {
    Canvas* canvas = MakeScreenCanvas();
    int below = 0, above = 0;
    MakeButton(*canvas, "Below", {0, 0}, {200, 100}, below);
    Button* top = MakeButton(*canvas, "Above", {50, 0}, {200, 100}, above);
    Tap(kCentre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap(kCentre - Vec2{90, 0}); // only the lower one is there
    EXPECT_EQ(below, 1);

    // Non-interactable, the top button still takes the pointer but does not click.
    top->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    // A later screen canvas with a higher sorting order is above the first one.
    Canvas* popup = MakeScreenCanvas("Popup");
    popup->sortingOrder = 10;
    int popupClicks = 0;
    MakeButton(*popup, "Ok", {-90, 0}, {40, 40}, popupClicks);
    Tap(kCentre - Vec2{90, 0});
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(events->IsPointerOverUI());
    EXPECT_EQ(events->CurrentTarget()->name, "Ok");
}

TEST_F(PointerRoutingTest, CanvasGroupFlags) {
    Canvas* canvas = MakeScreenCanvas();
    int below = 0, above = 0;
    MakeButton(*canvas, "Below", {0, 0}, {200, 100}, below);
    RectTransform* panel = MakeRect(*canvas, "Panel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    MakeButton(*panel, "Above", {0, 0}, {200, 100}, above);
    CanvasGroup* group = panel->gameObject().AddComponent<CanvasGroup>();

    group->blocksRaycasts = false; // the panel lets the pointer through to what lies under it
    Tap(kCentre);
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 1);

    group->blocksRaycasts = true;
    group->interactable = false; // the panel's button is hit but does nothing, and shields the one below
    Tap(kCentre);
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 1);

    group->interactable = true;
    Tap(kCentre);
    EXPECT_EQ(above, 1);

    // A full-screen blocker image (no button) swallows the pointer.
    Image* blocker = MakeImage(*canvas, "Blocker", {0, 0}, {2000, 2000}, Color::Clear());
    Tap(kCentre);
    EXPECT_EQ(above + below, 2);
    EXPECT_EQ(events->CurrentTarget(), &blocker->gameObject());
    blocker->raycastTarget = false;
    EXPECT_NE(events->CurrentTarget(), &blocker->gameObject());
}

TEST_F(PointerRoutingTest, WorldUiRanksAboveTheScrollOverlay) {
    GameObject* cam = world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = 16; // 20 screen pixels per world unit at 640 high

    Canvas* overlay = MakeScreenCanvas("Overlay");
    Image* overlayImage = MakeImage(*overlay, "ScrollArea", {0, 0}, {1136, 640}, Color::Clear());
    overlayImage->gameObject().AddComponent<ScrollRect>();

    GameObject* wc = world.CreateObject("UnitPanel");
    wc->AddComponent<RectTransform>()->SetSizeDelta({100, 40});
    Canvas* worldCanvas = wc->AddComponent<Canvas>();
    worldCanvas->renderMode = CanvasRenderMode::WorldSpace;
    wc->transform().SetPosition({5, 0, 0});
    wc->transform().SetLocalScale({0.05f, 0.05f, 1}); // 20 UI units per world unit
    int clicks = 0;
    MakeButton(*worldCanvas, "Upgrade", {0, 0}, {100, 40}, clicks);

    const Vec2 onButton = kCentre + Vec2{100, 0}; // world x 5
    // Same priority: the screen overlay is drawn last, so it is on top.
    Tap(onButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events->CurrentTarget(), &overlayImage->gameObject());

    worldCanvas->raycastPriority = 1;
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events->CurrentTarget()->name, "Upgrade");
    // Away from the world panel the overlay still takes the pointer.
    Move(onButton + Vec2{0, 100});
    EXPECT_EQ(events->CurrentTarget(), &overlayImage->gameObject());

    // The world panel's scale changes at run time; the pointer follows it.
    wc->transform().SetLocalScale({0.1f, 0.1f, 1}); // now 10 x 4 world units
    Tap(onButton + Vec2{90, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRoutingTest, DragBeyondThresholdCancelsTheClick) {
    Canvas* canvas = MakeScreenCanvas();
    int clicks = 0, ups = 0;
    Button* b = MakeButton(*canvas, "Big", {0, 0}, {400, 200}, clicks);
    b->onPointerUp.Add([&ups](PointerData&) { ++ups; });

    Drag(kCentre, kCentre + Vec2{6, 0}); // below the 10-pixel threshold
    EXPECT_EQ(clicks, 1);
    Drag(kCentre, kCentre + Vec2{30, 0}); // released on the button, but it was a drag
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 2);

    // Press on one button, release on another: no click for either.
    int other = 0;
    MakeButton(*canvas, "Other", {0, 250}, {100, 50}, other);
    Drag(kCentre, kCentre + Vec2{0, 250}, 1);
    EXPECT_EQ(clicks + other, 1);
}

TEST_F(PointerRoutingTest, EnterExitAndPointerEventsReachTheHandler) {
    Canvas* canvas = MakeScreenCanvas();
    int clicks = 0;
    Button* b = MakeButton(*canvas, "Hover", {0, 0}, {100, 100}, clicks);
    std::vector<std::string> seen;
    b->onPointerEnter.Add([&](PointerData&) { seen.push_back("enter"); });
    b->onPointerExit.Add([&](PointerData&) { seen.push_back("exit"); });
    b->onPointerDown.Add([&](PointerData& d) {
        seen.push_back("down");
        EXPECT_EQ(d.pressPosition, kCentre);
    });
    b->onPointerUp.Add([&](PointerData&) { seen.push_back("up"); });
    // A label child is not a pointer target by default; an image child passes its hits to the button.
    MakeImage(*b, "Icon", {0, 0}, {20, 20});
    Move({10, 10});
    Move(kCentre);
    EXPECT_EQ(b->CurrentState(), SelectableState::Highlighted);
    Press(kCentre);
    EXPECT_EQ(b->CurrentState(), SelectableState::Pressed);
    Release(kCentre);
    Move({10, 10});
    EXPECT_EQ((std::vector<std::string>{"enter", "down", "up", "exit"}), seen);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(events->IsPointerOverUI());
}

} // namespace
} // namespace tf
