#pragma once
// Label: a text in its RectTransform's box. The text may carry colour tags ("<color=#RRGGBBAA>...</color>")
// and bold tags ("<b>...</b>", drawn and measured with the font's bold face);
// transparent runs keep their space, so a letter-by-letter reveal never reflows. A label never clips: with
// fit BestFit it shrinks the font (down to minFontSize) until the text fits, with GrowBox the box grows
// (taller when wrapping, also wider when not), with Overflow the text simply runs past the box.
// Glyphs are rasterised at the screen size of the canvas (font size x pixels per UI unit), so text stays
// sharp at any resolution; the box and the font size are in UI units.
// A text "@str:<id>" is looked up in the current string table at each layout, so a language switch relayouts
// every label at once (StringTable).
#include "engine/text/StringTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LabelLayout.h"

#include <string>

namespace tf {

class Font;

enum class LabelFit { Overflow, BestFit, GrowBox };

} // namespace tf

TF_ENUM_NAMES(tf::LabelFit, {"Overflow", 0}, {"BestFit", 1}, {"GrowBox", 2})

namespace tf {

class Label : public Graphic {
    TF_COMPONENT(Label, Graphic)
public:
    std::string text;
    std::string font;  // a font file for FontCache; empty: the default font
    int fontSize = 24; // UI units (the largest size when best fitting)
    int minFontSize = 10;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    float lineSpacing = 1.f;
    LabelFit fit = LabelFit::Overflow;
    bool upperCase = false;
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 1.f; // UI units

    Label() { raycastTarget = false; }
    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<Label>& t);

    void SetText(const std::string& t) { text = t; }
    // The text shown: a "@str:<id>" reference resolved in the current language.
    std::string Text() const { return StringTable::Resolve(text); }
    // Characters the player sees (code points, tags excluded), not bytes.
    size_t CharacterCount() const { return LabelLayout::CharacterCount(Text()); }

    // The last layout, in pixels of the scale it was made at (see LayoutScale). Empty before any.
    const LabelLayoutResult& LastLayout() const { return layout_; }
    float LayoutScale() const { return layoutScale_; }
    // The font size (UI units) the last layout used: below fontSize when best fit shrank it.
    float UsedFontSize() const { return layoutScale_ > 0 ? layout_.fontSize / layoutScale_ : 0.f; }
    // Content size of the last layout in UI units.
    Vec2 ContentSize() const;

    void UpdateGraphicLayout(FontCache* fonts, float pixelScale) override;
    void DrawGraphic(const UiDrawContext& ctx) override;

private:
    // Lays out at `pixelScale` if anything changed since the last layout; false without a font.
    bool Relayout(FontCache& fonts, float pixelScale);

    LabelLayoutRequest lastRequest_;
    Font* lastFont_ = nullptr;
    LabelLayoutResult layout_;
    float layoutScale_ = 0.f;
    bool hasLayout_ = false;
    Vec2 designSize_{-1.f, -1.f}; // GrowBox: the size the box had before it grew
    Vec2 grownSize_{-1.f, -1.f};  // GrowBox: the size it was last grown to
};

} // namespace tf
