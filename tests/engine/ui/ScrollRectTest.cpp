#include "UiTestUtil.h"

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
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

// The viewport clips its content on screen: content beyond the viewport is neither drawn nor tapped, and
// what scrolls in shows and answers. A RectMask clips its object's children the same way, and a mask inside
// the viewport clips to where both overlap.
TEST_F(ScrollRectTest, TheViewportClipsItsContentForDrawingAndThePointer) {
    content->gameObject().AddComponent<Image>()->color = {1, 0, 0, 1}; // 1200 wide: far beyond the viewport
    Image* card = MakeImage(*content, "Card", {0, 0}, {100, 80}, Color{0, 0, 1, 1});
    card->GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});
    card->GetComponent<RectTransform>()->SetAnchoredPosition({600, 0}); // at x 968, right of the viewport
    int clicks = 0;
    card->gameObject().AddComponent<Button>()->clicked.Add([&] { ++clicks; });
    Canvas* other = MakeScreenCanvas("Panels", false);
    Image* panel = MakeImage(*other, "Masked", {-468, -220}, {50, 50}, Color::Clear()); // centre (100, 100)
    panel->gameObject().AddComponent<RectMask>();
    MakeImage(*panel, "Big", {0, 0}, {200, 200}, Color{0, 1, 0, 1});

    auto device = RenderDevice::CreateOffscreen(1136, 640);
    auto draw = [&] {
        device->BeginFrame(Color::Black());
        SpriteBatch batch(*device);
        // Canvas world space is screen pixels with y up; the batch's is y down.
        batch.Begin(Affine2D::Translation({0, 640}) * Affine2D::Scale({1, -1}));
        for (Canvas* c : {content->gameObject().GetComponentInParent<Canvas>(), other})
            c->DrawWith(batch, batch.View(), nullptr, nullptr);
        batch.End();
        return device->ReadPixels();
    };
    // Pixels given y up, as the canvas places them.
    auto at = [](const PixelBuffer& img, int x, int y) { return img.At(x, 639 - y); };
    PixelBuffer img = draw();
    EXPECT_EQ(at(img, 568, 320), (Color8{255, 0, 0, 255}));
    EXPECT_EQ(at(img, 370, 320), (Color8{255, 0, 0, 255}));
    EXPECT_EQ(at(img, 365, 320), (Color8{0, 0, 0, 255})) << "content left of the viewport";
    EXPECT_EQ(at(img, 800, 320), (Color8{0, 0, 0, 255})) << "content right of the viewport";
    EXPECT_EQ(at(img, 968, 320), (Color8{0, 0, 0, 255})) << "the card beyond the viewport";
    EXPECT_EQ(at(img, 568, 380), (Color8{0, 0, 0, 255})) << "above the viewport";
    EXPECT_EQ(at(img, 100, 100), (Color8{0, 255, 0, 255}));
    EXPECT_EQ(at(img, 140, 100), (Color8{0, 0, 0, 255})) << "outside the mask";
    Tap({968, 320});
    EXPECT_EQ(clicks, 0) << "a card out of view takes no tap";

    scroll->SetNormalizedPosition(0.5f); // the card to the viewport's centre
    img = draw();
    EXPECT_EQ(at(img, 568, 320), (Color8{0, 0, 255, 255}));
    EXPECT_EQ(at(img, 370, 320), (Color8{255, 0, 0, 255}));
    EXPECT_EQ(at(img, 365, 320), (Color8{0, 0, 0, 255}));
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);

    // A mask on the card, inside the viewport, nested: only the part inside both shows.
    card->gameObject().AddComponent<RectMask>();
    MakeImage(*card, "Wide", {0, 0}, {1000, 20}, Color{1, 1, 1, 1});
    img = draw();
    EXPECT_EQ(at(img, 600, 320), (Color8{255, 255, 255, 255}));
    EXPECT_EQ(at(img, 640, 320), (Color8{255, 0, 0, 255})) << "beyond the card: its mask clips";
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
