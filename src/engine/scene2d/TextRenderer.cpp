#include "engine/scene2d/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/FontCache.h"
#include "engine/text/RichText.h"
#include "engine/text/StringTable.h"
#include "engine/text/TextLayout.h"

namespace tf {

TF_DEFINE_COMPONENT(TextRenderer)

namespace {

// Upper bound of the rasterised size: text bigger on screen than this is drawn scaled up.
constexpr int kMaxPixelSize = 256;

class FontMetrics : public TextMetrics {
public:
    FontMetrics(Font& font, int px) : font_(font), px_(px) {}
    float Advance(char32_t cp, bool bold) const override { return FontGlyphs::Advance(font_, cp, px_, bold); }
    float LineHeight() const override { return FontGlyphs::LineHeight(font_, px_); }

private:
    Font& font_;
    int px_;
};

float AxisScale(const Affine2D& m) {
    return std::sqrt(std::fabs(m.Determinant()));
}

} // namespace

void TextRenderer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("text", text);
    v("font", font);
    v("fontSize", fontSize, ranges::kPositiveExtent);
    v("color", color);
    v("alignment", alignment);
    v("verticalAlignment", verticalAlignment);
    v("wrapWidth", wrapWidth);
    v("lineSpacing", lineSpacing, ranges::kFactor);
    v("outlineWidth", outlineWidth, ranges::kExtent);
    v("outlineColor", outlineColor);
    v("hidden", hidden);
}

void TextRenderer::Draw(RenderContext& ctx) {
    if (hidden || text.empty() || fontSize <= 0.0f) return;
    const Affine2D world = WorldAffine();
    // Screen pixels per local unit: the view's scale times the object's.
    const float pxPerUnit = AxisScale(ctx.view) * AxisScale(world);
    if (pxPerUnit <= 0.0f) return;
    const int px = std::clamp(static_cast<int>(std::lround(fontSize * pxPerUnit)), 1, kMaxPixelSize);
    Font& f = ctx.fonts.Get(font);
    const float wrapPx = wrapWidth > 0.0f ? wrapWidth * px / fontSize : 0.0f;
    const std::string shown = StringTable::Resolve(text); // "@str:<id>" in the current language

    if (cache_.px != px || cache_.text != shown || cache_.font != font || cache_.align != int(alignment) ||
        cache_.valign != int(verticalAlignment) || cache_.wrapPx != wrapPx ||
        cache_.lineSpacing != lineSpacing) {
        TextLayoutSettings s;
        s.width = wrapPx;
        s.height = 0.0f;
        s.wordWrap = wrapPx > 0.0f;
        s.lineSpacing = lineSpacing;
        s.horizontal = alignment == TextAlign::Left     ? HorizontalAlign::Left
                       : alignment == TextAlign::Center ? HorizontalAlign::Center
                                                        : HorizontalAlign::Right;
        s.vertical = verticalAlignment == TextVerticalAlign::Top      ? VerticalAlign::Top
                     : verticalAlignment == TextVerticalAlign::Middle ? VerticalAlign::Middle
                                                                      : VerticalAlign::Bottom;
        const FontMetrics metrics(f, px);
        const TextLayoutResult r = TextLayout::Layout(RichText::Parse(shown), metrics, s);
        const float ascent = FontGlyphs::Ascent(f, px);
        cache_.glyphs.clear();
        for (const auto& g : r.glyphs) {
            if (TextLayout::IsSpace(g.codePoint)) continue;
            cache_.glyphs.push_back(
                {g.codePoint, g.x, g.y + ascent, {g.color.r, g.color.g, g.color.b, g.color.a}, g.bold});
        }
        cache_.text = shown;
        cache_.font = font;
        cache_.px = px;
        cache_.align = int(alignment);
        cache_.valign = int(verticalAlignment);
        cache_.wrapPx = wrapPx;
        cache_.lineSpacing = lineSpacing;
        cache_.width = r.contentWidth;
        cache_.height = r.contentHeight;
    }
    const float unitsPerPx = fontSize / px;
    lastSize_ = {cache_.width * unitsPerPx, cache_.height * unitsPerPx};

    // With no wrap box the layout box is 0 wide, so alignment already places lines about x = 0; a wrap box
    // is shifted so its left edge, middle or right edge sits on the anchor.
    const float boxShift = alignment == TextAlign::Left     ? 0.0f
                           : alignment == TextAlign::Center ? -wrapPx / 2
                                                            : -wrapPx;
    // Text space is pixels with y down; the object's local space is units with y up.
    const Affine2D textToLocal =
        world * Affine2D::Scale({unitsPerPx, -unitsPerPx}) * Affine2D::Translation({boxShift, 0});

    std::vector<GlyphQuad> tinted = cache_.glyphs;
    for (auto& g : tinted)
        g.colour = g.colour * color;
    const int outlinePx =
        outlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth / unitsPerPx))) : 0;
    // The font multiplies the outline by each glyph's alpha, so it fades with the label.
    FontGlyphs::Draw(ctx.batch, f, tinted, px, textToLocal, outlinePx, outlineColor);
}

} // namespace tf
