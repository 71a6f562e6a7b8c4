/*
 * Checks text rendering from the font list on disk to pixels on an offscreen device. Most tests
 * draw a string through the sprite batch, read the frame back and judge it by the bounding box and
 * number of lit pixels, so they hold without reference images. Others compare advances and line
 * heights, or count cached glyphs and atlas pages. The rest cover font paths and list files that
 * fail to load, and drawing text without SDL's video subsystem.
 */
#include "engine/render/Font.h"
#include "engine/render/FontList.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/text/Utf8.h"

#include <SDL.h>
#include <fstream>

namespace tf {
namespace {

// Where Debian's fonts-wqy-microhei puts the CJK font (a test fixture, not the game's fonts list).
const std::vector<std::string> kFontCandidates = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                                  "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc"};

// Bounding box of pixels that differ from black.
struct Ink {
    // The box starts inside out, so the first lit pixel sets all four edges. For a black image the
    // count stays 0 and x0 stays greater than x1, so the edges mean nothing then.
    int count = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Ink FindInk(const PixelBuffer& img) {
    Ink ink;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (!(img.At(x, y) == kBlack)) {
                // The edges are inclusive: a single lit pixel gives x0 == x1.
                ++ink.count;
                ink.x0 = std::min(ink.x0, x);
                ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x);
                ink.y1 = std::max(ink.y1, y);
            }
    return ink;
}

class FontTest : public ::testing::Test {
protected:
    // Members are built in the order declared, and both the batch and the font take the device, so
    // it must stay first. They are also destroyed in reverse order, which lets the device go last.
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(256, 96);
    SpriteBatch batch{*device};
    std::unique_ptr<Font> font = Font::OpenFirst(*device, kFontCandidates);

    // Draws one line on black with the pen at (16, 64) and returns the frame. The batch's
    // statistics stay readable after this returns, and several tests check them. Glyphs cached by
    // one call are still there for the next, as the font lives for the whole test.
    PixelBuffer Draw(const std::string& text, int px, const TextStyle& style = {},
                     Color colour = Color::White()) {
        device->BeginFrame(Color::Black());
        batch.Begin();
        font->DrawText(batch, text, {16, 64}, px, colour, Affine2D::Identity(), style);
        batch.End();
        return device->ReadPixels();
    }
};

TEST_F(FontTest, DrawsChineseAndSymbolsInOneBatch) {
    for (const char* text : {"加载中...", "∞"}) {
        const Ink ink = FindInk(Draw(text, 32));
        EXPECT_GT(ink.count, 20) << text;
        // A single draw call for several different glyphs means that they share one texture.
        EXPECT_EQ(batch.Stats().drawCalls, 1) << text;
        EXPECT_TRUE(font->HasGlyph(Utf8::ToCodePoints(text)[0])) << text;
    }
}

TEST_F(FontTest, InkSitsOnTheBaselineFromThePen) {
    const Ink ink = FindInk(Draw("中", 32));
    // Pen at (16, 64): the glyph starts near the pen, rises above the baseline and barely dips below it.
    EXPECT_GE(ink.x0, 16);
    // The six pixels leave room for the blank space that a glyph carries on its left side.
    EXPECT_LE(ink.x0, 16 + 6);
    // Screen y grows down, so a smaller y is higher: the top of the ink must lie above row 44, and
    // its lowest row between 62 and 70.
    EXPECT_LT(ink.y0, 64 - 20);
    EXPECT_GE(ink.y0, 64 - static_cast<int>(font->Ascent(32)));
    EXPECT_LE(ink.y1, 64 + 6);
    EXPECT_GE(ink.y1, 64 - 2);
}

TEST_F(FontTest, AdvanceGrowsWithEachCharacter) {
    const float one = font->MeasureLine("加", 24);
    const float two = font->MeasureLine("加载", 24);
    const float all = font->MeasureLine("加载中...", 24);
    EXPECT_GT(one, 0.0f);
    EXPECT_GT(two, one);
    EXPECT_GT(all, two);
    // A line of one character measures exactly its advance, so no padding is added at the ends.
    EXPECT_FLOAT_EQ(one, font->Advance(U'加', 24));
    EXPECT_GT(font->Advance(U'∞', 24), 0.0f);
    EXPECT_GT(font->Advance(U'加', 48), font->Advance(U'加', 24));
    EXPECT_GT(font->LineHeight(48), font->LineHeight(24));
    EXPECT_GE(font->LineHeight(24), 24.0f);

    // Drawn width follows the measured advances.
    const Ink shortInk = FindInk(Draw("加载", 24));
    const Ink longInk = FindInk(Draw("加载中...", 24));
    // The longer text adds one more Chinese character and three dots, so its ink must reach more
    // than one 24-pixel character further right.
    EXPECT_GT(longInk.x1, shortInk.x1 + 24);
}

TEST_F(FontTest, MetricsReachLayoutThroughTheSmallInterface) {
    // Calling through a reference to the base type shows that layout code gets the same numbers
    // without knowing about Font.
    GlyphMetrics& metrics = *font;
    EXPECT_FLOAT_EQ(metrics.Advance(U'载', 20), font->Advance(U'载', 20));
    EXPECT_FLOAT_EQ(metrics.LineHeight(20), font->LineHeight(20));
}

TEST_F(FontTest, CachesEachGlyphOncePerSizeAndOutline) {
    // The three dots are one code point, so six characters fill four cache entries.
    Draw("加载中...", 24); // four distinct code points
    EXPECT_EQ(font->CachedGlyphCount(), 4);
    Draw("加载中...", 24);
    // Both characters are cached at this size already, so a new string in another order adds
    // nothing.
    Draw("中加", 24);
    EXPECT_EQ(font->CachedGlyphCount(), 4);
    // Size is part of the cache key: the same character at 30 pixels is a fifth entry.
    Draw("中", 30);
    EXPECT_EQ(font->CachedGlyphCount(), 5);
    Draw("中", 30, TextStyle{2, Color::Black()});
    EXPECT_EQ(font->CachedGlyphCount(), 6); // the outline set adds one; the fill glyph is shared
    EXPECT_EQ(font->AtlasPageCount(), 1);
}

TEST_F(FontTest, OutlineSurroundsTheFillEvenly) {
    const Ink plain = FindInk(Draw("中", 32));
    // A red outline around a green fill lets the two be counted apart in the same image.
    const PixelBuffer outlined = Draw("中", 32, TextStyle{3, {1, 0, 0, 1}}, {0, 1, 0, 1});
    const Ink ring = FindInk(outlined);
    // Each difference is the growth on one side, in the order left, right, top, bottom, written so
    // that a larger ring gives a positive number. An outline of 3 may come out one pixel off
    // because of soft edges.
    for (int grow : {plain.x0 - ring.x0, ring.x1 - plain.x1, plain.y0 - ring.y0, ring.y1 - plain.y1}) {
        EXPECT_GE(grow, 2);
        EXPECT_LE(grow, 4);
    }
    int red = 0, green = 0;
    for (int y = 0; y < outlined.Height(); ++y)
        for (int x = 0; x < outlined.Width(); ++x) {
            const Color8 c = outlined.At(x, y);
            // The thresholds leave out blended pixels where red and green mix, so only clearly
            // coloured ones count.
            if (c.r > 200 && c.g < 50) ++red;
            if (c.g > 200 && c.r < 50) ++green;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(green, 50);
    // Outline and fill are separate cached glyphs, yet they must still go out together in one draw
    // call.
    EXPECT_EQ(batch.Stats().drawCalls, 1);
}

// The CJK font has no bold face: bold glyphs must still come out heavier and wider, not as the regular face.
TEST_F(FontTest, BoldGlyphsAreHeavierAndWiderThanRegular) {
    for (const char* text : {"Attack", "升级"}) {
        const std::u32string cps = Utf8::ToCodePoints(text);
        EXPECT_GT(font->MeasureLine(text, 28, true), font->MeasureLine(text, 28)) << text;
        // One glyph need only be no narrower in bold; the whole line above must be strictly wider.
        EXPECT_GE(font->Advance(cps[0], 28, true), font->Advance(cps[0], 28)) << text;
        EXPECT_FLOAT_EQ(font->Advance(cps[0], 28, false), font->Advance(cps[0], 28)) << text;

        // The fixture's Draw takes no bold flag, so this repeats its steps with one, at the same
        // pen position.
        const auto draw = [&](bool bold) {
            device->BeginFrame(Color::Black());
            batch.Begin();
            font->DrawText(batch, text, {16, 64}, 28, Color::White(), Affine2D::Identity(), {}, bold);
            batch.End();
            return FindInk(device->ReadPixels());
        };
        const Ink regular = draw(false);
        const Ink bold = draw(true);
        // Integer arithmetic for at least a tenth more ink: 500 regular pixels require more than
        // 550 bold ones.
        EXPECT_GT(bold.count, regular.count * 11 / 10) << text; // thicker strokes
        EXPECT_GT(bold.x1, regular.x1) << text;                 // and wider advances
        EXPECT_NEAR(bold.y1, regular.y1, 2) << text;            // on the same baseline
    }
}

TEST_F(FontTest, PositionedGlyphsKeepTheirOwnColours) {
    // The same character is drawn twice, so both share a cached glyph and the colour has to come
    // from each entry. The pens at 10 and 140 keep the 40-pixel glyphs on either side of column
    // 128.
    const std::vector<PositionedGlyph> glyphs = {{U'中', 10, 60, {1, 0, 0, 1}},
                                                 {U'中', 140, 60, {0, 0, 1, 1}}};
    device->BeginFrame(Color::Black());
    batch.Begin();
    font->DrawGlyphs(batch, glyphs, 40);
    batch.End();
    const PixelBuffer img = device->ReadPixels();
    int leftRed = 0, rightBlue = 0, wrong = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const Color8 c = img.At(x, y);
            if (c == kBlack) continue;
            // Soft edges over black are only darker shades of the same colour, so any pixel with a
            // second channel set, or on the wrong side, counts as wrong.
            if (x < 128 && c.r > 0 && c.g == 0 && c.b == 0)
                ++leftRed;
            else if (x >= 128 && c.b > 0 && c.r == 0 && c.g == 0)
                ++rightBlue;
            else
                ++wrong;
        }
    EXPECT_GT(leftRed, 50);
    EXPECT_GT(rightBlue, 50);
    EXPECT_EQ(wrong, 0);
}

TEST(FontOpenTest, NamesEveryPathTriedWhenNoFontExists) {
    auto device = RenderDevice::CreateOffscreen(8, 8);
    try {
        Font::OpenFirst(*device, {"/nowhere/a.ttf", "/nowhere/b.ttc"});
        // FAIL records the failure and returns from the test, so reaching this line cannot pass as
        // the expected exception.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("/nowhere/a.ttf"), std::string::npos) << what;
        EXPECT_NE(what.find("/nowhere/b.ttc"), std::string::npos) << what;
    }
}

TEST(FontListTest, ReadsPathsRelativeToItsFolderAndNamesBadFields) {
    const auto dir = TestOutputDir("fontlist");
    const auto write = [&](const char* name, const char* text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed to the loader.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    const std::vector<std::string> ok =
        FontList::Load(write("ok.json", R"({"fonts": ["/abs/a.ttc", "rel/b.ttf"]})"));
    // The absolute path comes back unchanged, while the relative one is joined to the folder of
    // the list file, not to the working directory.
    EXPECT_EQ(ok, (std::vector<std::string>{"/abs/a.ttc", (dir / "rel/b.ttf").string()}));

    const std::pair<const char*, const char*> bad[] = {
        {R"({"list": []})", "fonts: missing"},
        {R"({"fonts": "a.ttf"})", "fonts: expected an array"},
        {R"({"fonts": ["a.ttf", 3]})", "fonts[1]: expected a string"},
        {R"({"fonts": []})", "fonts: the list is empty"}};
    // Every case overwrites the same bad.json. The error must carry the path, a colon and the
    // field, with array entries counted from zero: the number 3 is the second entry, hence
    // fonts[1].
    for (const auto& [text, message] : bad) {
        const std::string path = write("bad.json", text);
        try {
            FontList::Load(path);
            // ADD_FAILURE does not return, so the remaining cases still run.
            ADD_FAILURE() << "no exception for " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path + ": " + message), std::string::npos) << e.what();
        }
    }
}

TEST(OffscreenDeviceTest, DrawsTextWithoutTheVideoSubsystem) {
    // This has to hold at the start, or the same check at the end would say nothing about the
    // drawing in between. A test that leaves SDL video running earlier in the same process would
    // make it fail.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    auto device = RenderDevice::CreateOffscreen(64, 32);
    SpriteBatch batch(*device);
    auto font = Font::OpenFirst(*device, kFontCandidates);
    device->BeginFrame(Color::Black());
    batch.Begin();
    font->DrawText(batch, "中", {4, 28}, 24, Color::White());
    batch.End();
    device->EndFrame();
    // The frame has already ended here, so an offscreen device must keep its pixels readable after
    // EndFrame.
    EXPECT_GT(CountDiffering(device->ReadPixels(), kBlack), 20);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

} // namespace
} // namespace tf
