/*
 * Translates a label's request into the text module's terms, runs that module's layout and copies
 * the result back into the neutral types. The rich text is parsed into runs first, then laid out
 * at one fixed size or through a best-fit search. No state is kept between calls.
 */
#include "engine/ui/LabelLayout.h"

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <map>
#include <memory>

namespace tf {

namespace {

// Binds the caller's metrics to one pixel size, because the text module asks for measurements
// without naming a size. It holds a reference, so it must not outlive those metrics.
class MetricsAdapter : public TextMetrics {
public:
    MetricsAdapter(LabelMetrics& m, int px) : m_(m), px_(px) {}
    float Advance(char32_t cp, bool bold) const override { return m_.Advance(cp, px_, bold); }
    float LineHeight() const override { return m_.LineHeight(px_); }

private:
    LabelMetrics& m_;
    int px_;
};

} // namespace

size_t LabelLayout::CharacterCount(std::string_view richText) {
    return RichText::VisibleCharCount(richText);
}

LabelLayoutResult LabelLayout::Layout(const LabelLayoutRequest& rq, LabelMetrics& metrics) {
    std::vector<TextRun> runs = RichText::Parse(rq.text);
    // Upper-case the letters, not the tags.
    if (rq.upperCase)
        for (TextRun& r : runs)
            r.text = Utf8::ToUpper(r.text);

    TextLayoutSettings s;
    s.width = rq.width;
    s.height = rq.height;
    // Reads the anchor as a 3x3 grid numbered row by row: value 5 gives column 2, row 1, so right
    // and middle. The enum's order must keep to this.
    const int col = static_cast<int>(rq.alignment) % 3, row = static_cast<int>(rq.alignment) / 3;
    s.horizontal =
        col == 0 ? HorizontalAlign::Left : (col == 1 ? HorizontalAlign::Center : HorizontalAlign::Right);
    s.vertical = row == 0 ? VerticalAlign::Top : (row == 1 ? VerticalAlign::Middle : VerticalAlign::Bottom);
    s.wordWrap = rq.wordWrap;
    s.lineSpacing = rq.lineSpacing;
    s.baseColor = {rq.color.r, rq.color.g, rq.color.b, rq.color.a};

    TextLayoutResult r;
    const int size = std::max(1, rq.fontSize);
    if (rq.bestFit) {
        // One adapter per size tried, owned here so that the references handed out stay valid for
        // the whole search.
        std::map<int, std::unique_ptr<MetricsAdapter>> adapters;
        MetricsForSize forSize = [&](int px) -> const TextMetrics& {
            auto& a = adapters[px];
            if (!a) a = std::make_unique<MetricsAdapter>(metrics, px);
            return *a;
        };
        // The lower bound is kept within 1 and the largest size: a minimum of 30 with a size of 24
        // searches just 24.
        r = TextLayout::LayoutBestFit(runs, forSize, std::max(1, std::min(rq.minSize, size)), size, s);
    } else {
        MetricsAdapter m(metrics, size);
        r = TextLayout::Layout(runs, m, s);
        r.fontSize = size;
    }

    LabelLayoutResult out;
    out.glyphs.reserve(r.glyphs.size());
    for (const LaidOutGlyph& g : r.glyphs)
        out.glyphs.push_back(
            {g.codePoint, g.x, g.y, Color(g.color.r, g.color.g, g.color.b, g.color.a), g.bold});
    out.contentWidth = r.contentWidth;
    out.contentHeight = r.contentHeight;
    out.fontSize = r.fontSize;
    out.fits = r.fits;
    return out;
}

} // namespace tf
