/*
 * Checks how a rect's anchors, pivot, offset and size turn into corners on screen, and that the
 * place stays right when the parent resizes, the rect changes parent, or the screen changes size.
 * The tests build canvases and rects through the shared fixture, change a property, then compare
 * world corners with numbers worked out by hand. Geometry tests use a canvas without a scaler, so
 * one UI unit is one screen pixel and corners compare directly with UI units. The two screen-size
 * tests add the scaler and call Rebuild before they read anything.
 */
#include "UiTestUtil.h"

namespace tf {
namespace {

using RectTransformTest = UiTest;

// Tolerance in UI units for the unscaled tests; corner checks on scaled canvases allow 0.01 pixel
// instead.
constexpr float kEps = 1e-3f;

// Lower-left and upper-right corners of a rect in canvas space (UI units of an unscaled canvas whose
// lower-left corner is the origin).
struct CornerCase {
    // Serves as the trace label and as the created object's name.
    const char* what;
    // Anchors and pivot are fractions, of the parent and of the rect itself; the other two are in
    // UI units.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 expectMin, expectMax;
};

// The size is the anchor span times the parent's size, plus sizeDelta. The pivot lands at the same
// fraction of the anchor span, plus anchoredPosition. For the off-centre pivot case: width 400 -
// 40 = 360, pivot x = 0 + 30, so the rect runs from 30 to 390.
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRect) {
    // Parent 400 x 200 with its lower-left corner at (0, 0).
    const CornerCase cases[] = {
        {"centred point anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {150, 75},
         {250, 125}},
        {"top-right pin, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {290, 130},
         {390, 180}},
        {"lower-left pivot", {0, 0}, {0, 0}, {0, 0}, {5, 6}, {10, 20}, {5, 6}, {15, 26}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {390, 180}},
        {"stretch across, pinned to the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 10},
         {0, 30},
         {0, 10},
         {400, 40}},
        {"stretch with off-centre pivot", {0, 0}, {1, 1}, {0, 1}, {30, 0}, {-40, 0}, {30, 0}, {390, 200}},
    };
    Canvas* canvas = MakeScreenCanvas("Canvas", false);
    RectTransform* parent = MakeRect(*canvas, "Parent", {0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0});
    // The rects pile up under one parent, which has no layout group, so earlier ones do not shift
    // later ones.
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt =
            MakeRect(*parent, c.what, c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta, c.pivot);
        auto corners = rt->GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right.
        EXPECT_NEAR(corners[0].x, c.expectMin.x, kEps);
        EXPECT_NEAR(corners[0].y, c.expectMin.y, kEps);
        EXPECT_NEAR(corners[2].x, c.expectMax.x, kEps);
        EXPECT_NEAR(corners[2].y, c.expectMax.y, kEps);
        EXPECT_NEAR(rt->rect().w, c.expectMax.x - c.expectMin.x, kEps);
    }
}

// The pinned corner follows the parent's top right: 600 - 10 = 590 and 300 - 10 = 290. The
// stretched child has a zero sizeDelta, so its size equals the parent's.
TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildren) {
    Canvas* canvas = MakeScreenCanvas("Canvas", false);
    RectTransform* parent = MakeRect(*canvas, "Parent", {0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0});
    RectTransform* pinned = MakeRect(*parent, "Pinned", {1, 1}, {1, 1}, {-10, -10}, {20, 20}, {1, 1});
    RectTransform* stretched = MakeRect(*parent, "Stretched", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // No Rebuild follows: the children's corners and sizes must be current as soon as the parent's
    // size is set.
    parent->SetSizeDelta({600, 300});
    EXPECT_NEAR(pinned->GetWorldCorners()[2].x, 590, kEps);
    EXPECT_NEAR(pinned->GetWorldCorners()[2].y, 290, kEps);
    EXPECT_NEAR(stretched->rect().w, 600, kEps);
    EXPECT_NEAR(stretched->rect().h, 300, kEps);
}

// A label stretched over a small panel, moved up to the whole canvas: it stays where it was on screen and as
// large as it was, instead of stretching over the canvas.
TEST_F(RectTransformTest, MovedUpTheHierarchyAStretchedRectKeepsItsPlaceAndSize) {
    Canvas* canvas = MakeScreenCanvas("Canvas", false);
    RectTransform* screen = MakeRect(*canvas, "Screen", {0, 0}, {0, 0}, {0, 0}, {1136, 640}, {0, 0});
    RectTransform* panel = MakeRect(*screen, "Panel", {0, 1}, {0, 1}, {20, -120}, {300, 100}, {0, 0});
    // The panel's lower left is at (20, 640 - 120 = 520). With a top-left pivot at (98, 526), this
    // area covers x 98 to 258 and y 492 to 526, and the label fills it.
    RectTransform* area = MakeRect(*panel, "Area", {0, 0}, {0, 0}, {78, 6}, {160, 34}, {0, 1});
    RectTransform* label = MakeRect(*area, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Taken before the move, since the comparison needs the corners under the old parent.
    const std::array<Vec3, 4> before = label->GetWorldCorners();
    label->SetParentKeepingRect(&screen->transform());
    EXPECT_EQ(label->transform().parent(), &screen->transform());
    const std::array<Vec3, 4> after = label->GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, kEps) << i;
        EXPECT_NEAR(after[i].y, before[i].y, kEps) << i;
    }
    // Layout places the rect from its stored anchors and offsets again, so this fails if the move
    // corrected the transform alone.
    screen->ApplyLayout(); // a later layout pass keeps it there
    EXPECT_NEAR(label->GetWorldCorners()[0].x, before[0].x, kEps);
    EXPECT_NEAR(label->size().x, 160, kEps);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndInsetFromEdge) {
    Canvas* canvas = MakeScreenCanvas("Canvas", false);
    RectTransform* parent = MakeRect(*canvas, "Parent", {0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0});
    // A stretched rect keeps its anchors: sizeDelta takes the difference.
    RectTransform* bar = MakeRect(*parent, "Bar", {0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0});
    // The anchors span half of 400, that is 200, so a width of 300 leaves 100 for sizeDelta.
    bar->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    EXPECT_NEAR(bar->rect().w, 300, kEps);
    EXPECT_NEAR(bar->sizeDelta.x, 100, kEps);
    EXPECT_EQ(bar->anchorMin, Vec2(0.25f, 0));
    bar->SetSizeWithCurrentAnchors(RectAxis::Vertical, 50);
    EXPECT_NEAR(bar->rect().h, 50, kEps);

    struct EdgeCase {
        RectEdge edge;
        // Index 0 is x and 1 is y; the entry for the other axis is a filler that is not compared.
        float expectMin[2], expectMax[2]; // along the edge's axis: the rect's span
    };
    // Right and top count inward from the far side: 400 - 15 = 385 and 385 - 60 = 325; 200 - 15 =
    // 185 and 185 - 60 = 125.
    const EdgeCase edges[] = {{RectEdge::Left, {15, 0}, {75, 0}},
                              {RectEdge::Right, {325, 0}, {385, 0}},
                              {RectEdge::Bottom, {0, 15}, {0, 75}},
                              {RectEdge::Top, {0, 125}, {0, 185}}};
    for (const EdgeCase& e : edges) {
        SCOPED_TRACE(EnumName(e.edge));
        // The uneven pivot shows whether the inset is measured to the edge: putting the pivot at
        // 15 would start the left case at 15 - 0.3 * 60 = -3.
        RectTransform* rt =
            MakeRect(*parent, "Edge", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {0.3f, 0.7f});
        rt->SetInsetAndSizeFromParentEdge(e.edge, 15, 60);
        auto c = rt->GetWorldCorners();
        const int axis = (e.edge == RectEdge::Top || e.edge == RectEdge::Bottom) ? 1 : 0;
        EXPECT_NEAR(axis ? c[0].y : c[0].x, e.expectMin[axis], kEps);
        EXPECT_NEAR(axis ? c[2].y : c[2].x, e.expectMax[axis], kEps);
    }
}

// A 200 x 100 button pinned 20 units from the top-right corner of the 1136 x 640 design, on real screens.
TEST_F(RectTransformTest, CanvasScalesByScreenHeight) {
    struct ScreenCase {
        int w, h;
    };
    for (ScreenCase s : {ScreenCase{1280, 720}, ScreenCase{1920, 1080}, ScreenCase{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // Set before the canvas is made, because MakeScreenCanvas already updates the root.
        Screen::SetSize({s.w, s.h});
        Canvas* canvas = MakeScreenCanvas();
        RectTransform* panel = MakeRect(*canvas, "Panel", {1, 1}, {1, 1}, {-20, -20}, {300, 200}, {1, 1});
        RectTransform* button = MakeRect(*panel, "Button", {0, 0}, {0, 0}, {10, 10}, {100, 50}, {0, 0});
        canvas->Rebuild();
        const float scale = s.h / 640.f;
        EXPECT_NEAR(canvas->ScaleFactor(), scale, 1e-5f);
        EXPECT_NEAR(canvas->GetComponent<RectTransform>()->rect().h, 640.f, 1e-3f);
        EXPECT_NEAR(canvas->GetComponent<RectTransform>()->rect().w, s.w / scale, 1e-3f);
        auto c = button->GetWorldCorners(); // screen pixels, y up
        // At 1280 x 720 the scale is 1.125, so the panel starts at x 1280 - 360 = 920 and y 720 -
        // 247.5 = 472.5.
        const float panelLeft = s.w - (20 + 300) * scale, panelBottom = s.h - (20 + 200) * scale;
        EXPECT_NEAR(c[0].x, panelLeft + 10 * scale, 0.01f);
        EXPECT_NEAR(c[0].y, panelBottom + 10 * scale, 0.01f);
        EXPECT_NEAR(c[2].x - c[0].x, 100 * scale, 0.01f);
        EXPECT_NEAR(c[2].y - c[0].y, 50 * scale, 0.01f);
        // The world outlives the loop round, so the canvas is removed before the next size; its
        // rect pointers end with it.
        world.DestroyImmediate(&canvas->gameObject());
    }
}

// Scaled by height alone, a portrait window made the 1136-wide design 360 units wide: the corner groups
// slid over each other. keepWidth scales such screens by width; 16:9 and wider still scale by height.
TEST_F(RectTransformTest, KeepWidthFitsTheDesignWidthOnNarrowScreens) {
    struct ScreenCase {
        int w, h;
        // The smaller of w / 1136 and h / 640. For 1024 x 768 that is 0.901 rather than 1.2; for
        // 1920 x 1080 it is 1.6875 rather than 1.690.
        float scale;
    };
    for (ScreenCase s : {ScreenCase{640, 1136, 640 / 1136.f}, ScreenCase{1024, 768, 1024 / 1136.f},
                         ScreenCase{1136, 640, 1.f}, ScreenCase{1920, 1080, 1080 / 640.f},
                         ScreenCase{2520, 1080, 1080 / 640.f}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Screen::SetSize({s.w, s.h});
        Canvas* canvas = MakeScreenCanvas();
        canvas->GetComponent<CanvasScaler>()->keepWidth = true;
        // At the full design width this group ends at 570 and the right one starts at 1136 - 560 =
        // 576, so a canvas more than 6 units narrower makes them overlap.
        RectTransform* left = MakeRect(*canvas, "Left", {0, 1}, {0, 1}, {10, -10}, {560, 100}, {0, 1});
        RectTransform* right = MakeRect(*canvas, "Right", {1, 1}, {1, 1}, {-10, -10}, {550, 100}, {1, 1});
        canvas->Rebuild();
        EXPECT_NEAR(canvas->ScaleFactor(), s.scale, 1e-5f);
        const auto l = left->GetWorldCorners(), r = right->GetWorldCorners();
        EXPECT_GE(l[0].x, -0.01f);
        EXPECT_LE(r[2].x, s.w + 0.01f);
        EXPECT_LE(l[2].x, r[0].x + 0.01f) << "the corner groups overlap";
        EXPECT_NEAR(l[2].y, s.h - 10 * s.scale, 0.01f); // still pinned to the top
        world.DestroyImmediate(&canvas->gameObject());
    }
}

TEST_F(RectTransformTest, PointInsideFollowsRotationAndScale) {
    Canvas* canvas = MakeScreenCanvas("Canvas", false);
    // Centred on its pivot, it covers x 400 to 600 and y 290 to 310.
    RectTransform* rt = MakeRect(*canvas, "Bar", {0, 0}, {0, 0}, {500, 300}, {200, 20});
    EXPECT_TRUE(rt->ContainsScreenPoint({590, 300}));
    EXPECT_FALSE(rt->ContainsScreenPoint({500, 330}));
    rt->transform().SetLocalEulerAngles({0, 0, 90}); // now 20 wide, 200 tall
    EXPECT_FALSE(rt->ContainsScreenPoint({590, 300}));
    EXPECT_TRUE(rt->ContainsScreenPoint({500, 390}));
    // Scale applies before rotation, so the x span grows from 490..510 to 480..520: 515 is now
    // inside and 525 still outside.
    rt->transform().SetLocalScale({1, 2, 1}); // the rect's local y (now screen x) doubles
    EXPECT_TRUE(rt->ContainsScreenPoint({515, 300}));
    EXPECT_FALSE(rt->ContainsScreenPoint({525, 300}));
}

} // namespace
} // namespace tf
