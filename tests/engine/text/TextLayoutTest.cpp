/*
 * Checks line breaking, alignment, fit reporting and best-fit sizing with a fake font whose
 * advances are simple enough to work out by hand. The tests build runs from plain text or from
 * markup, lay them out in a box and compare lines, positions and flags with computed numbers. A
 * layout result holds one flat glyph list, and each line names its slice of that list by first
 * index and count, so the text of a line is rebuilt from its slice. Best fit takes a function from
 * size to metrics in place of one metrics object, and its outcome is compared with a direct layout
 * at the expected size.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace tf;

namespace {

// Fixed advances: Latin `size/2` (bold one more), CJK twice as wide; line height 1.25 x size.
class FakeMetrics : public TextMetrics {
public:
    explicit FakeMetrics(float size = 20) : size_(size) {}
    float Advance(char32_t cp, bool bold) const override {
        // The CJK check comes first and ignores bold, so a bold CJK glyph is as wide as a regular
        // one: at size 20 it takes 20, against 10 or 11 for anything else, spaces included.
        if (TextLayout::IsCjk(cp)) return size_;
        return size_ / 2 + (bold ? 1.f : 0.f);
    }
    float LineHeight() const override { return size_ * 1.25f; }

private:
    float size_;
};

TextLayoutSettings Box(float width, float height, bool wrap = true) {
    TextLayoutSettings s;
    s.width = width;
    s.height = height;
    s.wordWrap = wrap;
    return s;
}

// Each line's text as laid out (trailing spaces included).
std::vector<std::string> LineTexts(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (const TextLine& line : r.lines) {
        std::string text;
        // A line without glyphs, such as the one between two newlines, still adds an empty string,
        // so the entries match the lines one to one.
        for (size_t i = 0; i < line.glyphCount; ++i)
            Utf8::Append(text, r.glyphs[line.firstGlyph + i].codePoint);
        out.push_back(text);
    }
    return out;
}

// Markup goes through the tag parser, so one string can become several runs, each with its own
// colour or weight.
std::vector<TextRun> Runs(std::string_view markup) {
    return RichText::Parse(markup);
}

// Plain text in the label's own colour, taken as is (no tag parsing).
std::vector<TextRun> One(std::string text) {
    TextRun run;
    run.text = std::move(text);
    return {run};
}

} // namespace

TEST(TextLayout, WrapsAtSpacesBetweenCjkAndInsideOverlongWords) {
    // Latin letters are 10 wide, CJK 20.
    struct Case {
        const char* name;
        std::string text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    // At width 40 four Latin letters fit. In "a b c d" the space after b ends at 40 and c would
    // reach 50, so the line breaks after that space. A trailing space may hang over: "hello " is
    // 60 wide yet stays whole in a box of 50. In the comma case two glyphs fill the 40, but the
    // comma may not start a line, so the glyph before it moves down too. An opening bracket
    // likewise may not end a line, although it would fit as the third glyph of 60.
    const std::vector<Case> cases = {
        {"fits", "hello world", 110, true, {"hello world"}},
        {"break after the space", "hello world", 100, true, {"hello ", "world"}},
        {"space hangs past the edge", "hello world", 50, true, {"hello ", "world"}},
        {"last space wins", "a b c d", 40, true, {"a b ", "c d"}},
        {"overlong word broken by letters", "abcdefghij", 40, true, {"abcd", "efgh", "ij"}},
        {"word then overlong word", "ab cdefgh", 40, true, {"ab ", "cdef", "gh"}},
        {"chinese has no spaces", "中文没有空格", 60, true, {"中文没", "有空格"}},
        {"no line starts with a comma", "你好，世界", 40, true, {"你", "好，", "世界"}},
        {"brackets stay with their text", "单位「骑兵」", 60, true, {"单位", "「骑", "兵」"}},
        {"latin next to chinese", "HP 生命值", 60, true, {"HP 生", "命值"}},
        {"latin word kept whole after chinese", "金币gold", 60, true, {"金币", "gold"}},
        {"newlines", "a\n\nb", 100, true, {"a", "", "b"}},
        {"trailing newline makes an empty line", "line\n", 100, true, {"line", ""}},
        {"carriage return dropped", "a\r\nb", 100, true, {"a", "b"}},
        {"no wrap", "hello world", 50, false, {"hello world"}},
        {"no wrap keeps newlines", "ab\ncd", 5, false, {"ab", "cd"}},
        {"empty", "", 50, true, {}},
    };
    FakeMetrics metrics;
    for (const Case& c : cases) {
        const TextLayoutResult r = TextLayout::Layout(One(c.text), metrics, Box(c.width, 1000, c.wrap));
        EXPECT_EQ(LineTexts(r), c.lines) << c.name;
    }
}

TEST(TextLayout, WrapsAcrossRunBoundaries) {
    FakeMetrics metrics;
    const TextLayoutResult r =
        TextLayout::Layout(Runs("one <color=red>two</color> three"), metrics, Box(80, 100));
    // The letters of "one two" end at 70 and the space at 80, so "three" has no room left. The
    // colour change adds no break of its own and does not restart the width count.
    EXPECT_EQ(LineTexts(r), (std::vector<std::string>{"one two ", "three"}));
    // Glyph 4 is the t of "two", since "one " fills 0 to 3: spaces are glyphs, tags are not.
    EXPECT_EQ(r.glyphs[4].run, 1u);
    EXPECT_EQ(r.glyphs[4].color, (TextColor{1, 0, 0, 1}));
}

TEST(TextLayout, AlignsLinesInTheBox) {
    // "abc " is 30 wide without its trailing space, 25 high; the box is 100 x 50.
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        // Expected left edge of the first glyph and top of the line, with y growing downwards from
        // the top of the box.
        float x, y;
    };
    // The free space is 100 - 30 = 70 across and 50 - 25 = 25 down. Centre and middle take half of
    // it, right and bottom take all of it. Counting the trailing space would give a width of 40
    // and shift the text left of where it looks centred.
    const std::vector<Case> cases = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
        {HorizontalAlign::Center, VerticalAlign::Middle, 35, 12.5f},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 70, 25},
    };
    FakeMetrics metrics;
    for (const Case& c : cases) {
        TextLayoutSettings s = Box(100, 50);
        s.horizontal = c.h;
        s.vertical = c.v;
        const TextLayoutResult r = TextLayout::Layout(One("abc "), metrics, s);
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_FLOAT_EQ(r.lines[0].width, 30);
        EXPECT_FLOAT_EQ(r.glyphs[0].x, c.x);
        EXPECT_FLOAT_EQ(r.glyphs[2].x, c.x + 20);
        EXPECT_FLOAT_EQ(r.glyphs[0].y, c.y);
    }
}

TEST(TextLayout, CentresEachLineAndStacksLinesBySpacing) {
    FakeMetrics metrics;
    TextLayoutSettings s = Box(100, 100);
    s.horizontal = HorizontalAlign::Center;
    s.vertical = VerticalAlign::Bottom;
    s.lineSpacing = 1.2f;
    const TextLayoutResult r = TextLayout::Layout(One("ab\nabcd\n中"), metrics, s);
    ASSERT_EQ(r.lines.size(), 3u);
    // Height: 25 + 2 * 30 = 85, so the first line's top is at 15.
    EXPECT_FLOAT_EQ(r.contentHeight, 85);
    EXPECT_FLOAT_EQ(r.contentWidth, 40);
    // Each line is centred by its own width, not by that of the widest: "ab" is 20 wide, so (100 -
    // 20) / 2 = 40, "abcd" is 40 wide, which gives 30, and the single CJK glyph is 20 wide again.
    const float xs[] = {40, 30, 40};
    const float ys[] = {15, 45, 75};
    for (size_t l = 0; l < 3; ++l) {
        EXPECT_FLOAT_EQ(r.lines[l].x, xs[l]) << l;
        EXPECT_FLOAT_EQ(r.lines[l].y, ys[l]) << l;
        EXPECT_FLOAT_EQ(r.glyphs[r.lines[l].firstGlyph].x, xs[l]) << l;
    }
    // Character indices count the newlines the glyph list leaves out.
    EXPECT_EQ(r.glyphs[2].charIndex, 3u);
    EXPECT_EQ(r.glyphs.back().charIndex, 8u);
    EXPECT_EQ(r.glyphs.back().line, 2);
}

TEST(TextLayout, TransparentTailTakesItsSpace) {
    FakeMetrics metrics;
    TextLayoutSettings s = Box(60, 100);
    s.horizontal = HorizontalAlign::Center;
    s.baseColor = {0.5f, 0.5f, 1, 1};
    // Hiding the rest of a text by colour, instead of cutting it off, keeps wrapping and centring
    // fixed while letters are revealed. "gold mine" is 90 wide in a box of 60, so both versions
    // must wrap at the same space, even though the tag splits a word into two runs.
    const TextLayoutResult full = TextLayout::Layout(Runs("gold mine"), metrics, s);
    const TextLayoutResult revealing = TextLayout::Layout(Runs("go<color=#00000000>ld mine"), metrics, s);
    ASSERT_EQ(full.glyphs.size(), revealing.glyphs.size());
    for (size_t i = 0; i < full.glyphs.size(); ++i) {
        EXPECT_FLOAT_EQ(revealing.glyphs[i].x, full.glyphs[i].x) << i;
        EXPECT_FLOAT_EQ(revealing.glyphs[i].y, full.glyphs[i].y) << i;
        // Glyphs 0 and 1 stand before the tag and keep the alpha of the base colour; from glyph 2
        // on the tag's alpha of zero applies.
        EXPECT_EQ(revealing.glyphs[i].color.a, i < 2 ? 1.f : 0.f) << i;
    }
    EXPECT_EQ(full.glyphs[0].color, s.baseColor);
    EXPECT_EQ(LineTexts(revealing), (std::vector<std::string>{"gold ", "mine"}));
}

TEST(TextLayout, BoldGlyphsUseTheBoldAdvance) {
    FakeMetrics metrics;
    const TextLayoutResult r = TextLayout::Layout(Runs("a<b>bc</b>d"), metrics, Box(200, 100));
    ASSERT_EQ(r.glyphs.size(), 4u);
    EXPECT_FALSE(r.glyphs[0].bold);
    EXPECT_TRUE(r.glyphs[1].bold);
    // The plain a ends at 10 and each bold letter adds 11, so c starts at 21 and d at 32; d is
    // plain again and ends the line at 42.
    EXPECT_FLOAT_EQ(r.glyphs[2].x, 21);
    EXPECT_FLOAT_EQ(r.glyphs[3].x, 32);
    EXPECT_FLOAT_EQ(r.lines[0].width, 42);
}

TEST(TextLayout, ReportsWhetherTheTextFits) {
    FakeMetrics metrics;
    // Filling the box exactly counts as fitting: three letters are 30 wide and one line is 25
    // high.
    EXPECT_TRUE(TextLayout::Layout(One("abc"), metrics, Box(30, 25)).fits);
    EXPECT_FALSE(TextLayout::Layout(One("abcd"), metrics, Box(30, 100, false)).fits); // too wide
    EXPECT_FALSE(TextLayout::Layout(One("abcd"), metrics, Box(30, 25)).fits);         // wraps: too high
    EXPECT_FALSE(TextLayout::Layout(One("中"), metrics, Box(10, 100)).fits);          // one glyph too wide
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    // The function below returns a reference, so the metrics need an owner that outlives each
    // call. The map keeps one object per size.
    std::map<int, std::unique_ptr<FakeMetrics>> cache;
    const MetricsForSize metricsFor = [&](int size) -> const TextMetrics& {
        // Indexing a missing size inserts a null pointer, which the next line replaces, so an
        // object is made on first use and shared afterwards.
        auto& m = cache[size];
        if (!m) m = std::make_unique<FakeMetrics>(static_cast<float>(size));
        return *m;
    };
    struct Case {
        const char* name;
        std::string text;
        float width, height;
        bool wrap;
        // If nothing fits, the minimum is returned with the fit flag false. If the minimum is
        // above the maximum, the maximum wins: 50 and 30 give 30.
        int minSize, maxSize, expected;
        bool fits;
    };
    const std::vector<Case> cases = {
        {"max size fits", "ok", 200, 100, true, 10, 40, 40, true},
        // 10 letters on one line: 10 * size/2 <= 100 -> size 20 (height 25 <= 30).
        {"limited by width without wrap", "abcdefghij", 100, 30, false, 8, 60, 20, true},
        // Two words of 5 letters, 2 lines: 5 * size/2 <= 100 and 2 * 1.25 size <= 50 -> size 20.
        {"wraps to two lines", "hello world", 100, 50, true, 8, 60, 20, true},
        // Chinese: four 1-size glyphs; at 25 three lines would be needed, at 24 two lines of 2 fit width 50?
        // 2 * 24 = 48 <= 50 and 2 lines * 30 = 60 <= 60.
        {"chinese", "胜利在望", 50, 60, true, 8, 60, 24, true},
        {"nothing fits: minimum", "abcdefghij", 10, 10, true, 12, 30, 12, false},
        {"min above max", "ok", 200, 100, true, 50, 30, 30, true},
    };
    for (const Case& c : cases) {
        const TextLayoutSettings s = Box(c.width, c.height, c.wrap);
        const TextLayoutResult r =
            TextLayout::LayoutBestFit(One(c.text), metricsFor, c.minSize, c.maxSize, s);
        EXPECT_EQ(r.fontSize, c.expected) << c.name;
        EXPECT_EQ(r.fits, c.fits) << c.name;
        // One size larger must fail, which shows that the search did not stop too early: in the
        // second case size 21 needs 10 * 10.5 = 105, more than the 100 available. A result at the
        // maximum is left out, because a larger size may well fit there.
        if (c.fits && c.expected < c.maxSize) {
            EXPECT_FALSE(TextLayout::Layout(One(c.text), metricsFor(c.expected + 1), s).fits) << c.name;
        }
        // The returned glyphs are those of the chosen size.
        const TextLayoutResult direct = TextLayout::Layout(One(c.text), metricsFor(c.expected), s);
        EXPECT_EQ(LineTexts(r), LineTexts(direct)) << c.name;
        EXPECT_FLOAT_EQ(r.contentHeight, direct.contentHeight) << c.name;
    }
}
