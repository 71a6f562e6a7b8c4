/*
 * Turns a label's text into placed glyphs and draws them, measuring in screen pixels while the box
 * stays in UI units. UpdateGraphicLayout and DrawGraphic both go through Relayout, which builds a
 * request from the fields and skips the layout when font, scale and request match the last ones.
 * The result stays in layout_, so drawing an unchanged label only tints and maps stored glyphs.
 * The box grows in UpdateGraphicLayout alone, so that has to run before drawing for a GrowBox
 * label to follow its text.
 */
#include "engine/ui/Label.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/scene2d/FontCache.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/FieldRanges.h"
#include <cmath>
#include <stdexcept>

namespace tf {

TF_DEFINE_COMPONENT(Label)

namespace {

class FontMetrics : public LabelMetrics {
public:
    explicit FontMetrics(Font& f) : f_(f) {}
    float Advance(char32_t cp, int px, bool bold) override { return f_.Advance(cp, px, bold); }
    float LineHeight(int px) override { return f_.LineHeight(px); }

private:
    Font& f_;
};

// Leaves out color, which Relayout sets to the same white each time. Any other field added to the
// request must be compared here, or a change to it would keep the stale layout.
bool SameRequest(const LabelLayoutRequest& a, const LabelLayoutRequest& b) {
    return a.text == b.text && a.upperCase == b.upperCase && a.fontSize == b.fontSize &&
           a.bestFit == b.bestFit && a.minSize == b.minSize && a.width == b.width && a.height == b.height &&
           a.alignment == b.alignment && a.wordWrap == b.wordWrap && a.lineSpacing == b.lineSpacing;
}

// Rounds to the nearest pixel but never below 1: 10 units at scale 1.5 give 15, while 0.3 units at
// scale 1 round to 0 and become 1.
int ToPixels(float uiUnits, float scale) {
    return std::max(1, static_cast<int>(std::lround(uiUnits * scale)));
}

} // namespace

void Label::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("text", text);
    v("font", font);
    v("fontSize", fontSize, ranges::kFontSize);
    v("minFontSize", minFontSize, ranges::kFontSize);
    v("alignment", alignment);
    v("wordWrap", wordWrap);
    v("lineSpacing", lineSpacing, ranges::kFactor);
    v("fit", fit);
    v("upperCase", upperCase);
    v("outline", outline);
    v("outlineColor", outlineColor);
    v("outlineWidth", outlineWidth, ranges::kExtent);
}

void Label::DeclareOperations(OpTable<Label>& t) {
    t.Add("SetText", &Label::SetText);
}

Vec2 Label::ContentSize() const {
    if (!hasLayout_ || layoutScale_ <= 0) return {};
    return {layout_.contentWidth / layoutScale_, layout_.contentHeight / layoutScale_};
}

bool Label::Relayout(FontCache& fonts, float scale) {
    const RectTransform* rt = rectTransform();
    if (!rt || scale <= 0) return false;
    Font* f = nullptr;
    try {
        f = &fonts.Get(font);
    } catch (const std::runtime_error& e) {
        Log::Error(std::string("Label \"") + gameObject().name + "\" has no font to draw with: " + e.what());
        return false;
    }
    const FloatRect r = rt->rect();
    LabelLayoutRequest rq;
    // The resolved string is what gets compared with the last request, so a reference whose entry
    // changes with the language triggers a new layout.
    rq.text = Text();
    rq.upperCase = upperCase;
    rq.fontSize = ToPixels(static_cast<float>(fontSize), scale);
    rq.bestFit = fit == LabelFit::BestFit;
    rq.minSize = ToPixels(static_cast<float>(minFontSize), scale);
    rq.width = r.w * scale;
    rq.height = r.h * scale;
    rq.alignment = alignment;
    rq.wordWrap = wordWrap;
    rq.lineSpacing = lineSpacing;
    rq.color = Color::White(); // the label's own colour multiplies in when drawn
    if (hasLayout_ && f == lastFont_ && scale == layoutScale_ && SameRequest(rq, lastRequest_)) return true;
    FontMetrics metrics(*f);
    layout_ = LabelLayout::Layout(rq, metrics);
    lastRequest_ = std::move(rq);
    lastFont_ = f;
    layoutScale_ = scale;
    hasLayout_ = true;
    return true;
}

void Label::UpdateGraphicLayout(FontCache* fonts, float pixelScale) {
    if (!fonts || !Relayout(*fonts, pixelScale) || fit != LabelFit::GrowBox) return;
    RectTransform* rt = rectTransform();
    const Vec2 current = rt->size();
    // A size other than the last grown one becomes the new design size, the floor for growing.
    // Wrapped text 72 high in a 100 x 30 box grows it to 100 x 72; when the text shortens, the box
    // still equals grownSize_, so the design stays 100 x 30 and the box can shrink back.
    if (!(current == grownSize_)) designSize_ = current; // first time, or someone resized the box
    const Vec2 content = ContentSize();
    Vec2 want{wordWrap ? designSize_.x : std::max(designSize_.x, content.x),
              std::max(designSize_.y, content.y)};
    if (!(want == current)) {
        rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, want.x);
        rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, want.y);
        // The glyphs were placed for the old box. The changed width or height makes the request
        // differ, so this call lays out again.
        Relayout(*fonts, pixelScale);
    }
    // Read back instead of copied from want, because the size passes through sizeDelta and the
    // anchors and may round; the comparison in the next update is exact.
    grownSize_ = rt->size();
}

void Label::DrawGraphic(const UiDrawContext& ctx) {
    if (!ctx.fonts || text.empty()) return;
    const Color tint = DrawColor(ctx.alpha);
    if (tint.a <= 0.f) return;
    if (!Relayout(*ctx.fonts, ctx.pixelScale)) return;
    Font& f = *lastFont_;
    const int px = layout_.fontSize;
    const float ascent = f.Ascent(px);
    std::vector<PositionedGlyph> glyphs;
    glyphs.reserve(layout_.glyphs.size());
    for (const LabelGlyph& g : layout_.glyphs) {
        const Color c = g.color * tint;
        if (c.a <= 0.f) continue; // hidden letters keep their place but draw nothing
        glyphs.push_back({g.codePoint, g.x, g.y + ascent, c, g.bold});
    }
    if (glyphs.empty()) return;
    // Text space (pixels from the box's top-left, y down) -> the label's local UI units (y up).
    const FloatRect r = rectTransform()->rect();
    // At scale 2, a glyph 20 pixels below the top ends up 10 units below r.y + r.h.
    Affine2D textToLocal;
    textToLocal.a = 1.f / layoutScale_;
    textToLocal.d = -1.f / layoutScale_;
    textToLocal.tx = r.x;
    textToLocal.ty = r.y + r.h;
    TextStyle style;
    if (outline && outlineWidth > 0) {
        style.outlinePx = ToPixels(outlineWidth, layoutScale_);
        style.outlineColour = outlineColor;
        style.outlineColour.a *= tint.a;
    }
    f.DrawGlyphs(ctx.batch, glyphs, px, ctx.local * textToLocal, style);
}

} // namespace tf
