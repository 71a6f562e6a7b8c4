#include "UiTestUtil.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tf {
namespace {

class LayoutGroupTest : public UiTest {
protected:
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr; // 500 x 100, lower-left corner at (0, 0) of the screen
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeScreenCanvas("Canvas", false);
        panel = MakeRect(*canvas, "Panel", {0, 0}, {0, 0}, {0, 0}, {500, 100}, {0, 0});
    }
    RectTransform* Child(const std::string& name, Vec2 size) {
        return MakeRect(*panel, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    }
    static Vec2 TopLeft(const RectTransform* rt) {
        auto c = rt->GetWorldCorners();
        return {c[1].x, c[1].y};
    }
};

TEST_F(LayoutGroupTest, RowWithPaddingSpacingAndAChildThatLeavesTheLayout) {
    auto* row = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->padding = {10, 0, 5, 0};
    row->spacing = 20;
    RectTransform* a = Child("A", {100, 50});
    RectTransform* loose = Child("Loose", {30, 30});
    loose->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    loose->SetAnchoredPosition({-200, 0});
    RectTransform* b = Child("B", {60, 40});
    RectTransform* hidden = Child("Hidden", {80, 80});
    hidden->gameObject().SetActive(false);
    canvas->Rebuild();
    EXPECT_EQ(TopLeft(a), (Vec2{10, 95}));
    EXPECT_EQ(TopLeft(b), (Vec2{130, 95}));    // 10 + 100 + 20: the loose and the hidden child take no room
    EXPECT_EQ(TopLeft(loose), (Vec2{35, 65})); // where it was put: 250 - 200 - 15, 50 + 15
    EXPECT_EQ(b->size(), (Vec2{60, 40}));

    row->childAlignment = TextAnchor::MiddleCenter;
    canvas->Rebuild();
    // Block of 180 in 490 (after the left padding): starts 155 in; children centred in the 95 high band.
    EXPECT_EQ(TopLeft(a), (Vec2{165, 95 - 22.5f}));
    EXPECT_EQ(TopLeft(b), (Vec2{285, 95 - 27.5f}));
}

TEST_F(LayoutGroupTest, ForceRebuildPlacesNewChildrenAtOnce) {
    auto* row = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->spacing = 5;
    RectTransform* a = Child("A", {100, 50});
    row->ForceRebuild();
    RectTransform* b = Child("B", {100, 50});
    EXPECT_NE(TopLeft(b).x, 105);
    row->ForceRebuild();
    EXPECT_EQ(TopLeft(a), (Vec2{0, 100}));
    EXPECT_EQ(TopLeft(b), (Vec2{105, 100}));
    // Leaving the layout at run time: the next rebuild closes the gap.
    a->gameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    row->ForceRebuild();
    EXPECT_EQ(TopLeft(b), (Vec2{0, 100}));
}

TEST_F(LayoutGroupTest, ColumnControlsChildSizes) {
    panel->SetSizeDelta({200, 400});
    auto* column = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    column->padding = {10, 10, 10, 10};
    column->spacing = 10;
    column->childControlWidth = true;
    column->childControlHeight = true;
    RectTransform* title = Child("Title", {50, 50});
    title->gameObject().AddComponent<LayoutElement>()->preferredHeight = 60;
    RectTransform* body = Child("Body", {50, 100});
    canvas->Rebuild();
    EXPECT_EQ(title->size(), (Vec2{180, 60})); // fills the width, its preferred height
    EXPECT_EQ(body->size(), (Vec2{180, 100})); // keeps its height without a preferred one
    EXPECT_EQ(TopLeft(title), (Vec2{10, 390}));
    EXPECT_EQ(TopLeft(body), (Vec2{10, 320}));

    column->childForceExpandHeight = true; // the free 210 (380 - 60 - 10 - 100) shared by both
    canvas->Rebuild();
    EXPECT_EQ(title->size(), (Vec2{180, 165}));
    EXPECT_EQ(body->size(), (Vec2{180, 205}));
    EXPECT_EQ(TopLeft(body), (Vec2{10, 215}));
}

} // namespace
} // namespace tf
