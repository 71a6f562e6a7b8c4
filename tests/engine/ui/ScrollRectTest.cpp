#include "UiTestUtil.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace tf {

// The game's battlefield overlay in miniature: it overrides every handler and keeps the pointer data.
class ProbeScroll : public ScrollRect {
    TF_COMPONENT(ProbeScroll, ScrollRect)
public:
    std::vector<std::string> calls;
    Vec2 pressAtBegin, positionAtEnd;
    void OnInitializePotentialDrag(PointerData& d) override {
        calls.push_back("init");
        Super::OnInitializePotentialDrag(d);
    }
    void OnBeginDrag(PointerData& d) override {
        calls.push_back("begin");
        pressAtBegin = d.pressPosition;
        Super::OnBeginDrag(d);
    }
    void OnDrag(PointerData& d) override {
        if (calls.back() != "drag") calls.push_back("drag");
        Super::OnDrag(d);
    }
    void OnEndDrag(PointerData& d) override {
        calls.push_back("end");
        positionAtEnd = d.position;
        Super::OnEndDrag(d);
    }
};
TF_DEFINE_COMPONENT(ProbeScroll)

namespace {

// A 400 x 100 viewport in the middle of an unscaled 1136 x 640 canvas, holding 1200 units of content: 800 to
// scroll.
class ScrollRectTest : public UiTest {
protected:
    ProbeScroll* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> changes;
    static constexpr Vec2 kCentre{568, 320};

    void SetUp() override {
        UiTest::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeScreenCanvas("Canvas", false);
        Image* viewport = MakeImage(*canvas, "Viewport", {0, 0}, {400, 100}, Color::Clear());
        content = MakeRect(*viewport, "Content", {0, 0.5f}, {0, 0.5f}, {0, 0}, {1200, 100}, {0, 0.5f});
        scroll = viewport->gameObject().AddComponent<ProbeScroll>();
        scroll->content = content;
        scroll->valueChanged.Add([this](float v) { changes.push_back(v); });
    }
    float ContentLeft() const { return content->GetWorldCorners()[0].x; }
};

TEST_F(ScrollRectTest, DragMovesThePositionFromWhereTheDragBegan) {
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 0);
    // Four 50-pixel steps to the left: the drag begins after the first, the content follows the other three.
    Drag(kCentre, kCentre - Vec2{200, 0});
    EXPECT_NEAR(scroll->NormalizedPosition(), 150.f / 800.f, 1e-4f);
    EXPECT_NEAR(ContentLeft(), 368 - 150, 1e-3f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 150.f / 800.f, 1e-4f);
    EXPECT_EQ(scroll->calls, (std::vector<std::string>{"init", "begin", "drag", "end"}));
    EXPECT_EQ(scroll->pressAtBegin, kCentre);
    EXPECT_EQ(scroll->positionAtEnd, (kCentre - Vec2{200, 0}));

    // No inertia by default: the content rests once released.
    const float rest = scroll->NormalizedPosition();
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), rest);
}

TEST_F(ScrollRectTest, PositionIsClampedAtBothEnds) {
    Drag(kCentre, kCentre + Vec2{150, 0}); // already at the left end
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 0);
    EXPECT_TRUE(changes.empty());
    Drag(kCentre + Vec2{150, 0}, kCentre - Vec2{2000, 0}, 2);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 1);
    EXPECT_NEAR(ContentLeft(), 368 - 800, 1e-3f);
}

TEST_F(ScrollRectTest, CodeSetPositionIsReportedAndClamped) {
    scroll->SetNormalizedPosition(0.5f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0], 0.5f);
    EXPECT_NEAR(ContentLeft(), 368 - 400, 1e-3f);
    scroll->SetNormalizedPosition(3.f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 1.f);
    EXPECT_FLOAT_EQ(changes.back(), 1.f);
    scroll->SetNormalizedPosition(-1.f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 0.f);
    // Content narrower than the viewport cannot move.
    content->SetSizeDelta({300, 100});
    scroll->SetNormalizedPosition(0.7f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 0.f);
}

TEST_F(ScrollRectTest, ButtonInsideScrollsOnDragAndClicksOnTap) {
    Image* cardImage = MakeImage(*content, "Card", {0, 0}, {100, 80});
    cardImage->GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});
    cardImage->GetComponent<RectTransform>()->SetAnchoredPosition({200, 0}); // under the viewport centre
    int clicks = 0;
    cardImage->gameObject().AddComponent<Button>()->clicked.Add([&] { ++clicks; });
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 0);
    Drag(kCentre, kCentre - Vec2{40, 0}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scroll->NormalizedPosition(), 20.f / 800.f, 1e-4f);
}

TEST_F(ScrollRectTest, InertiaWhenAskedFor) {
    scroll->inertia = true;
    Drag(kCentre, kCentre - Vec2{200, 0});
    const float released = scroll->NormalizedPosition();
    Frame();
    EXPECT_GT(scroll->NormalizedPosition(), released);
    scroll->SetNormalizedPosition(0.2f); // code scrolling stops the fling
    Frame();
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 0.2f);
}

} // namespace
} // namespace tf
