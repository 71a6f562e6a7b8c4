/*
 * Turns styled runs into positioned glyphs in three passes: it flattens the runs into one array of
 * measured items, cuts that array greedily into line ranges, and then places each range by
 * alignment. Breaking looks only at neighbouring characters and summed advances, so a border
 * between two runs is not a break opportunity by itself. The best-fit search repeats the whole
 * layout at different font sizes and steers by the fits flag of each result. No state is kept
 * between calls.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <string_view>

namespace tf {
namespace {

// Slack for comparisons of summed float advances against the box.
constexpr float kEpsilon = 1e-3f;

struct Item {
    char32_t cp;
    float advance;
    size_t run;
    size_t charIndex;
};

// Closing punctuation that must not start a line, and opening brackets that must not end one.
constexpr std::u32string_view kNoBreakBefore =
    U"!),.:;?]}\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F"
    U"\u3011\u3015\u30FC\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F"
    U"\uFF3D\uFF5D";
constexpr std::u32string_view kNoBreakAfter =
    U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";

bool NoBreakBefore(char32_t c) {
    return kNoBreakBefore.find(c) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
    return kNoBreakAfter.find(c) != std::u32string_view::npos;
}

} // namespace

bool TextLayout::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool TextLayout::IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// The order of the tests matters. U+3000 counts both as a space and as CJK, so spaces are settled
// first. A space before also wins over the punctuation rule: "a )" may wrap between the space and
// the bracket, while "a)" may not.
bool TextLayout::CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false; // spaces stay on the line they end
    if (IsSpace(before)) return true;
    if (NoBreakBefore(after) || NoBreakAfter(before)) return false;
    return IsCjk(before) || IsCjk(after);
}

TextLayoutResult TextLayout::Layout(const std::vector<TextRun>& runs, const TextMetrics& metrics,
                                    const TextLayoutSettings& settings) {
    std::vector<Item> items;
    size_t charIndex = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        for (char32_t cp : Utf8::CodePoints(runs[r].text)) {
            // The index advances for '\r' too, although no item is stored for it, so it keeps
            // matching the code points of the runs. In "a\r\nb" the 'b' is the third item but has
            // index 3.
            const size_t index = charIndex++;
            if (cp == '\r') continue;
            const float advance = cp == '\n' ? 0.f : metrics.Advance(cp, runs[r].bold);
            items.push_back({cp, advance, r, index});
        }
    }

    // Greedy line filling; each line is a range of items without its ending '\n'.
    struct Range {
        size_t begin, end;
    };
    std::vector<Range> ranges;
    const size_t n = items.size();
    size_t lineStart = 0;
    size_t breakAt = 0; // start of the next line if we wrap now; lineStart when there is no opportunity
    float width = 0;
    for (size_t i = 0; i < n; ++i) {
        const Item& item = items[i];
        // The newline belongs to neither line. Two in a row give an empty range, which still
        // becomes a line and takes up height.
        if (item.cp == '\n') {
            ranges.push_back({lineStart, i});
            lineStart = breakAt = i + 1;
            width = 0;
            continue;
        }
        // The test i > lineStart gives each wrapped line at least one item, so a box narrower than
        // a single glyph still makes progress.
        if (settings.wordWrap && i > lineStart && !IsSpace(item.cp) &&
            width + item.advance > settings.width + kEpsilon) {
            // Without an opportunity on this line the word is cut right before the current item.
            // Example with advances of 10 and a width of 50: in "ab cdef" the 'e' would reach 60,
            // breakAt is 3, so the line is "ab " and 'c' and 'd' move down. The new width starts
            // at their 20 and becomes 30 with 'e'.
            const size_t next = breakAt > lineStart ? breakAt : i;
            ranges.push_back({lineStart, next});
            lineStart = breakAt = next;
            width = 0;
            for (size_t k = next; k < i; ++k)
                width += items[k].advance;
        }
        width += item.advance;
        // Recorded after the overflow test, so an opportunity in front of the next item is known
        // by the time that item is measured.
        if (i + 1 < n && CanBreakBetween(item.cp, items[i + 1].cp)) breakAt = i + 1;
    }
    // Pushed even when empty: text ending in '\n' gets a blank last line, while text without items
    // gets no line at all.
    if (n > 0) ranges.push_back({lineStart, n});

    TextLayoutResult result;
    const float lineHeight = metrics.LineHeight();
    const float lineStep = lineHeight * settings.lineSpacing;
    const size_t lineCount = ranges.size();
    // Spacing applies between line tops only, and the last line counts at its plain height. Three
    // lines of height 20 at spacing 1.5 take 20 + 2 * 30 = 80.
    result.contentHeight = lineCount == 0 ? 0.f : lineHeight + lineStep * static_cast<float>(lineCount - 1);
    float top = 0;
    // Text taller than the box gives a negative top, so it spills equally above and below: height
    // 100 with content 140 starts at -20.
    if (settings.vertical == VerticalAlign::Middle) top = (settings.height - result.contentHeight) * 0.5f;
    if (settings.vertical == VerticalAlign::Bottom) top = settings.height - result.contentHeight;

    for (size_t l = 0; l < lineCount; ++l) {
        const Range range = ranges[l];
        size_t visibleEnd = range.end;
        while (visibleEnd > range.begin && IsSpace(items[visibleEnd - 1].cp))
            --visibleEnd;
        TextLine line;
        for (size_t k = range.begin; k < visibleEnd; ++k)
            line.width += items[k].advance;
        if (settings.horizontal == HorizontalAlign::Center) line.x = (settings.width - line.width) * 0.5f;
        if (settings.horizontal == HorizontalAlign::Right) line.x = settings.width - line.width;
        line.y = top + lineStep * static_cast<float>(l);
        line.firstGlyph = result.glyphs.size();
        // Counts the trailing spaces as well, since they are emitted as glyphs. The glyph ranges
        // of successive lines therefore join without gaps.
        line.glyphCount = range.end - range.begin;
        float pen = line.x;
        for (size_t k = range.begin; k < range.end; ++k) {
            const Item& item = items[k];
            const TextRun& run = runs[item.run];
            LaidOutGlyph g;
            g.codePoint = item.cp;
            g.x = pen;
            g.y = line.y;
            g.advance = item.advance;
            g.color = run.Resolve(settings.baseColor);
            g.bold = run.bold;
            g.line = static_cast<int>(l);
            g.run = item.run;
            g.charIndex = item.charIndex;
            result.glyphs.push_back(g);
            pen += item.advance;
        }
        result.contentWidth = std::max(result.contentWidth, line.width);
        result.lines.push_back(line);
    }
    result.fits = result.contentWidth <= settings.width + kEpsilon &&
                  result.contentHeight <= settings.height + kEpsilon;
    return result;
}

TextLayoutResult TextLayout::LayoutBestFit(const std::vector<TextRun>& runs,
                                           const MetricsForSize& metricsForSize, int minSize, int maxSize,
                                           const TextLayoutSettings& settings) {
    if (minSize > maxSize) minSize = maxSize;
    // Largest fitting size in [lo, hi]; `lo` is the answer when nothing larger fits.
    int lo = minSize, hi = maxSize;
    TextLayoutResult best;
    bool bestValid = false;
    while (lo < hi) {
        // Rounds up so that lo = mid always moves. With lo 10 and hi 11, rounding down would try
        // 10 forever.
        const int mid = lo + (hi - lo + 1) / 2;
        TextLayoutResult r = Layout(runs, metricsForSize(mid), settings);
        if (r.fits) {
            lo = mid;
            best = std::move(r);
            best.fontSize = mid;
            bestValid = true;
        } else {
            hi = mid - 1;
        }
    }
    // lo rises only together with best, so this runs when no tried size fitted, or when the range
    // held a single size and the loop never ran.
    if (!bestValid || best.fontSize != lo) {
        best = Layout(runs, metricsForSize(lo), settings);
        best.fontSize = lo;
    }
    return best;
}

} // namespace tf
