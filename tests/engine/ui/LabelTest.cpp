/*
 * Lays out labels on a canvas that starts unscaled, and checks glyph positions, colours, weights
 * and font sizes from the label's last layout. Two tests also draw the canvas to an offscreen
 * device and count lit pixels, to show that the layout reaches the screen. LastLayout is read
 * after a Rebuild with the shared font cache, so a test that changes the text or the fit rebuilds
 * before reading it again.
 */
#include "UiTestUtil.h"

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene2d/FontCache.h"
#include "engine/ui/Label.h"

namespace tf {
namespace {

constexpr int kW = 400, kH = 100;

class LabelTest : public UiTest {
protected:
    // The device stays first: fonts and batch take it in their initialisers, and members are
    // destroyed in reverse order, so it outlives both.
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(kW, kH);
    FontCache fonts{*device};
    SpriteBatch batch{*device};
    Canvas* canvas = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        // The screen matches the offscreen target, so one canvas unit covers one pixel and a
        // glyph's x can serve as a pixel column.
        Screen::SetSize({kW, kH});
        canvas = MakeScreenCanvas("Canvas", false);
    }
    Label* MakeLabel(const std::string& text, Vec2 size, int fontSize = 32) {
        RectTransform* rt = MakeRect(*canvas, "Label", {0, 1}, {0, 1}, {0, 0}, size, {0, 1});
        Label* l = rt->gameObject().AddComponent<Label>();
        l->text = text;
        l->fontSize = fontSize;
        return l;
    }
    PixelBuffer Render() {
        device->BeginFrame(Color::Black());
        // Canvas y points up and pixel rows count down, so y becomes 100 - y: the canvas top at
        // 100 lands on row 0.
        Affine2D yUp;
        yUp.d = -1;
        yUp.ty = kH;
        batch.Begin(yUp);
        canvas->DrawWith(batch, yUp, &fonts, nullptr);
        batch.End();
        return device->ReadPixels();
    }
    // Counts columns, not pixels: the break leaves a column after its first bright pixel.
    static int LitColumnsFrom(const PixelBuffer& px, int x0) {
        int lit = 0;
        for (int x = x0; x < px.Width(); ++x)
            for (int y = 0; y < px.Height(); ++y)
                if (px.At(x, y).r > 40 || px.At(x, y).g > 40) {
                    ++lit;
                    break;
                }
        return lit;
    }
};

TEST_F(LabelTest, TransparentTailKeepsItsSpaceAndDrawsNothing) {
    Label* plain = MakeLabel("Attack now!", {380, 60});
    canvas->Rebuild(&fonts);
    // A copy, because the same label is laid out again below and the two results are compared.
    const LabelLayoutResult full = plain->LastLayout();
    plain->text = "Attack<color=#00000000> now!</color>";
    canvas->Rebuild(&fonts);
    const LabelLayoutResult& revealed = plain->LastLayout();
    EXPECT_FLOAT_EQ(revealed.contentWidth, full.contentWidth);
    ASSERT_EQ(revealed.glyphs.size(), full.glyphs.size());
    EXPECT_EQ(revealed.glyphs.back().x, full.glyphs.back().x);
    EXPECT_EQ(revealed.glyphs.back().color.a, 0.f);

    // Pixels: nothing right of "Attack".
    const float attackEnd = revealed.glyphs[6].x; // the pen at the space
    PixelBuffer px = Render();
    // Glyph 6 follows the six letters of "Attack"; two spare columns allow for ink of the "k"
    // reaching past the pen.
    EXPECT_EQ(LitColumnsFrom(px, static_cast<int>(attackEnd) + 2), 0);
    plain->text = "Attack now!";
    // The control for the zero above: the same columns light up once the tail is visible. There is
    // no Rebuild here, so drawing itself must pick up the new text.
    EXPECT_GT(LitColumnsFrom(Render(), static_cast<int>(attackEnd) + 2), 10);
}

TEST_F(LabelTest, CharactersNotBytesAndUpperCaseLeavesTags) {
    Label* l = MakeLabel("金币<color=#FFD700FF>100</color>", {380, 60});
    // Two Chinese characters and three digits; the tags do not count.
    EXPECT_EQ(l->CharacterCount(), 5u);
    l->text = "<color=red>go</color> on";
    l->upperCase = true;
    canvas->Rebuild(&fonts);
    const auto& g = l->LastLayout().glyphs;
    ASSERT_EQ(g.size(), 5u);
    EXPECT_EQ(g[0].codePoint, U'G');
    EXPECT_EQ(g[4].codePoint, U'N');
    EXPECT_EQ(g[0].color, (Color{1, 0, 0, 1}));
    // Glyph 3 is the "O" of "on", past the closing tag, so it has the label's default colour
    // again.
    EXPECT_EQ(g[3].color, Color::White());
}

// "<b>" used to be laid out and drawn with the regular face: same width, same thin strokes.
TEST_F(LabelTest, BoldTagsUseTheBoldFace) {
    Label* l = MakeLabel("Attack now", {380, 60});
    // Counts every lit pixel rather than columns, since thicker strokes add ink within a column
    // too.
    const auto inkOf = [](const PixelBuffer& px) {
        int lit = 0;
        for (int y = 0; y < px.Height(); ++y)
            for (int x = 0; x < px.Width(); ++x)
                if (px.At(x, y).r > 40) ++lit;
        return lit;
    };
    canvas->Rebuild(&fonts);
    const LabelLayoutResult regular = l->LastLayout();
    const int regularInk = inkOf(Render());

    l->text = "<b>Attack</b> now";
    canvas->Rebuild(&fonts);
    const LabelLayoutResult& bold = l->LastLayout();
    ASSERT_EQ(bold.glyphs.size(), regular.glyphs.size());
    EXPECT_TRUE(bold.glyphs[0].bold);
    EXPECT_TRUE(bold.glyphs[5].bold);
    EXPECT_FALSE(bold.glyphs[6].bold); // the space after "</b>"
    EXPECT_FALSE(bold.glyphs.back().bold);
    // The bold word takes more room, so the plain word after it moves right.
    EXPECT_GT(bold.glyphs[7].x, regular.glyphs[7].x);
    EXPECT_GT(bold.contentWidth, regular.contentWidth);
    // At least about a tenth more ink: 1000 lit pixels would have to become more than 1100. The
    // product comes first, as 11 / 10 alone is 1 in integers.
    EXPECT_GT(inkOf(Render()), regularInk * 11 / 10);
}

TEST_F(LabelTest, BestFitShrinksAndGrowBoxGrowsButNeverClips) {
    const std::string longText = "Reinforcements arrive at the northern gate";
    Label* fitted = MakeLabel(longText, {200, 40}, 32);
    fitted->fit = LabelFit::BestFit;
    // A low floor leaves room to shrink until 42 characters fit in 200 x 40.
    fitted->minFontSize = 4;
    canvas->Rebuild(&fonts);
    EXPECT_LT(fitted->UsedFontSize(), 32.f);
    EXPECT_TRUE(fitted->LastLayout().fits);
    EXPECT_LE(fitted->ContentSize().y, 40.f);
    EXPECT_EQ(fitted->GetComponent<RectTransform>()->size(), (Vec2{200, 40}));

    Label* grown = MakeLabel(longText, {200, 40}, 24);
    grown->fit = LabelFit::GrowBox;
    canvas->Rebuild(&fonts);
    const Vec2 size = grown->GetComponent<RectTransform>()->size();
    EXPECT_FLOAT_EQ(size.x, 200);
    EXPECT_GT(size.y, 40);
    EXPECT_GE(size.y, grown->ContentSize().y);
    EXPECT_EQ(grown->UsedFontSize(), 24.f);
    // The grown height must not become the new minimum, so short text brings the box back to 40.
    grown->text = "Go";
    canvas->Rebuild(&fonts);
    EXPECT_EQ(grown->GetComponent<RectTransform>()->size(), (Vec2{200, 40})) << "back to its design size";
}

TEST_F(LabelTest, RasterisesAtTheCanvasScale) {
    Screen::SetSize({kW, kH});
    Label* l = MakeLabel("Gold", {380, 60}, 20);
    canvas->Rebuild(&fonts);
    EXPECT_EQ(l->LastLayout().fontSize, 20);
    canvas->gameObject().AddComponent<CanvasScaler>()->referenceResolution = {200, 50}; // 2x
    canvas->Rebuild(&fonts);
    EXPECT_EQ(l->LastLayout().fontSize, 40);
    // The layout's size is in screen pixels, 20 * 2 = 40, while UsedFontSize stays in canvas
    // units.
    EXPECT_FLOAT_EQ(l->UsedFontSize(), 20.f);
}

} // namespace
} // namespace tf
