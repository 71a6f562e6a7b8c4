#include "Scene2dTestUtil.h"

#include "engine/scene2d/TextRenderer.h"

namespace tf {
namespace {

class TextRendererTest : public SceneRenderTest {
protected:
    TextRenderer* Label(const std::string& text, TextAlign align) {
        GameObject* o = world.CreateObject("Label");
        auto* t = o->AddComponent<TextRenderer>();
        t->text = text;
        t->fontSize = 3;
        t->alignment = align;
        return t;
    }
    // Horizontal extent (in pixel columns) of pixels that are not the black background.
    static std::pair<int, int> InkColumns(const PixelBuffer& img, Color8* sample = nullptr) {
        int lo = 1 << 30, hi = -1;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) {
                const Color8 c = img.At(x, y);
                if (c.r + c.g + c.b > 0) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                    if (sample && c.r + c.g + c.b > sample->r + sample->g + sample->b) *sample = c;
                }
            }
        return {lo, hi};
    }
};

TEST_F(TextRendererTest, AlignmentPutsTheLineOnTheRightSideOfTheAnchor) {
    struct Case {
        TextAlign align;
        int minCol, maxCol; // ink must lie within these columns (anchor at column 100)
    };
    for (Case c :
         {Case{TextAlign::Left, 100, 199}, Case{TextAlign::Right, 0, 100}, Case{TextAlign::Center, 0, 199}}) {
        TextRenderer* t = Label("WWW", c.align);
        const auto [lo, hi] = InkColumns(Frame());
        SCOPED_TRACE(int(c.align));
        ASSERT_GE(hi, lo) << "nothing drawn";
        EXPECT_GE(lo, c.minCol - 1);
        EXPECT_LE(hi, c.maxCol + 1);
        if (c.align == TextAlign::Center) {
            EXPECT_LE(std::abs((lo + hi) / 2 - 100), 3);
        }
        EXPECT_GT(t->LastDrawnSize().x, 3.0f); // three wide letters of a 3-unit font
        world.DestroyImmediate(&t->gameObject());
    }
}

TEST_F(TextRendererTest, ColourTagsAndAlphaTintTheGlyphs) {
    TextRenderer* t = Label("<color=#FF0000>W</color>", TextAlign::Center);
    Color8 brightest{};
    InkColumns(Frame(), &brightest);
    EXPECT_GT(brightest.r, 200);
    EXPECT_LT(brightest.g + brightest.b, 30);

    t->color = Color{0, 1, 0, 1}; // tag colour times label colour: red x green = black
    brightest = {};
    InkColumns(Frame(), &brightest);
    EXPECT_LT(brightest.r + brightest.g + brightest.b, 30);

    t->text = "W";
    t->SetAlpha(0);
    const auto [lo, hi] = InkColumns(Frame());
    EXPECT_LT(hi, lo) << "an invisible label drew something";
}

TEST_F(TextRendererTest, OutlineWidensTheInkAndZoomKeepsTheWorldSize) {
    TextRenderer* t = Label("I", TextAlign::Center);
    auto [lo, hi] = InkColumns(Frame());
    const int plain = hi - lo;
    t->outlineWidth = 0.3f;
    t->outlineColor = Color{0, 0, 1, 1};
    std::tie(lo, hi) = InkColumns(Frame());
    EXPECT_GE(hi - lo, plain + 4); // 3 px each side at 10 px per unit
    const Vec2 size = t->LastDrawnSize();
    camera->orthographicSize = 2.5f; // zoom in twice: rasterised at twice the pixels, same world size
    Frame();
    EXPECT_NEAR(t->LastDrawnSize().x, size.x, 0.15f * size.x);
}

// "<b>" tags draw and measure with the bold face: heavier strokes, a wider line, on the same baseline. A
// label that dropped the flag on the way to the font would draw both alike.
TEST_F(TextRendererTest, BoldTagsUseTheBoldFace) {
    struct Ink {
        int count = 0, top = 1 << 30, bottom = -1;
        std::pair<int, int> columns;
    };
    const auto ink = [](const PixelBuffer& img) {
        Ink r;
        r.columns = InkColumns(img);
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) {
                const Color8 c = img.At(x, y);
                if (c.r + c.g + c.b > 0) {
                    ++r.count;
                    r.top = std::min(r.top, y);
                    r.bottom = std::max(r.bottom, y);
                }
            }
        return r;
    };
    for (const char* text : {"Attack", "升级"}) {
        SCOPED_TRACE(text);
        TextRenderer* t = Label(text, TextAlign::Left);
        t->fontSize = 2.5f; // both lines fit right of the anchor (column 100)
        const Ink regular = ink(Frame());
        const float regularWidth = t->LastDrawnSize().x;
        t->text = std::string("<b>") + text + "</b>";
        const Ink bold = ink(Frame());
        ASSERT_GT(regular.count, 0) << "nothing drawn";
        EXPECT_GT(bold.count, regular.count * 11 / 10);         // thicker strokes
        EXPECT_GT(bold.columns.second, regular.columns.second); // wider advances
        EXPECT_GT(t->LastDrawnSize().x, regularWidth);          // and measured so
        EXPECT_NEAR(bold.bottom, regular.bottom, 2);            // on the same baseline
        world.DestroyImmediate(&t->gameObject());
    }
}

} // namespace
} // namespace tf
