#pragma once
// Font-independent placement of rich-text runs in a label's box. The renderer supplies the font measurements
// (TextMetrics) and draws the glyphs this returns; nothing here knows about SDL or a font file.
//
// Lines break at '\n', and, with word wrap on, where the next glyph would cross the box's right edge: after
// the last space of the line, or between two characters when one of them is CJK (Chinese has no spaces),
// except before closing punctuation ("，", "。", ")") and after opening brackets. A word longer than the box
// is broken between letters. Spaces never start a wrap: they hang past the edge and do not count for
// alignment. Glyphs of transparent runs (alpha 0) are placed like any other, so a letter-by-letter reveal
// never reflows.
#include "engine/text/RichText.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace tf {

// Measurements of one font at one size, in pixels. Implemented by the renderer.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Horizontal pen advance of `codePoint` (of the bold face when `bold`).
    virtual float Advance(char32_t codePoint, bool bold) const = 0;
    // Height of one line: the distance between the tops of two lines at line spacing 1.
    virtual float LineHeight() const = 0;
};

// Metrics for the font at `fontSize`; the reference must stay valid until the layout call returns.
using MetricsForSize = std::function<const TextMetrics&(int fontSize)>;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutSettings {
    float width = 0;  // box width in pixels
    float height = 0; // box height in pixels
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wordWrap = true;
    float lineSpacing = 1; // multiplies LineHeight() from one line's top to the next
    TextColor baseColor;   // the label's colour; run colours multiply it
};

struct LaidOutGlyph {
    char32_t codePoint = 0;
    float x = 0;       // left of the glyph's pen position, box coordinates (origin top-left, y down)
    float y = 0;       // top of its line
    float advance = 0; // as measured
    TextColor color;   // final colour: base colour times run colour
    bool bold = false;
    int line = 0;
    size_t run = 0;       // index of the run it came from
    size_t charIndex = 0; // index among all code points of the runs, newlines included
};

struct TextLine {
    float x = 0, y = 0; // top-left of the line's first glyph
    float width = 0;    // without trailing spaces
    size_t firstGlyph = 0, glyphCount = 0;
};

struct TextLayoutResult {
    std::vector<LaidOutGlyph> glyphs; // spaces included, line breaks not
    std::vector<TextLine> lines;
    float contentWidth = 0;  // widest line
    float contentHeight = 0; // from the first line's top to the last line's bottom
    int fontSize = 0;        // size chosen by LayoutBestFit; 0 from Layout
    bool fits = true;        // no line wider than the box and all lines within its height
};

class TextLayout {
public:
    static TextLayoutResult Layout(const std::vector<TextRun>& runs, const TextMetrics& metrics,
                                   const TextLayoutSettings& settings);
    // Best fit: the largest size from maxSize down to minSize at which the text fits the box; minSize when
    // none does (the text then overflows). Assumes a larger size never takes less room (binary search).
    static TextLayoutResult LayoutBestFit(const std::vector<TextRun>& runs,
                                          const MetricsForSize& metricsForSize, int minSize, int maxSize,
                                          const TextLayoutSettings& settings);

    static bool IsCjk(char32_t cp);   // ideographs, kana, hangul, CJK punctuation and full-width forms
    static bool IsSpace(char32_t cp); // ' ', tab, ideographic space (the no-break space is not one)
    // Whether a wrap may fall between two neighbouring characters.
    static bool CanBreakBetween(char32_t before, char32_t after);
};

} // namespace tf
