#pragma once
// TextRenderer: a label in the world (damage numbers, names over units). The text may carry rich-text colour
// tags ("<color=#FF0000>12</color>") and bold tags ("<b>12</b>", drawn and measured with the bold face).
// Glyphs are rasterised at the size they cover on screen, so text stays crisp at any zoom. The object's
// position is the anchor: `alignment` says which end (or the middle) of each line sits on it,
// `verticalAlignment` whether the block hangs below it, is centred on it or stands on it.
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene2d/FontGlyphs.h"
#include "engine/scene2d/Renderer.h"

namespace tf {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

class TextRenderer : public Renderer {
    TF_COMPONENT(TextRenderer, Renderer)
public:
    std::string text;
    std::string font;      // font file path; empty = the default font of the font list
    float fontSize = 1.0f; // em size in world units (before the transform's scale)
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    TextVerticalAlign verticalAlignment = TextVerticalAlign::Middle;
    float wrapWidth = 0.0f; // world units; 0 = no wrapping
    float lineSpacing = 1.0f;
    float outlineWidth = 0.0f; // world units; 0 = no outline
    Color outlineColor = Color::Black();
    bool hidden = false;

    void VisitFields(FieldVisitor& v) override;
    void Draw(RenderContext& ctx) override;

    void SetText(const std::string& t) { text = t; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // Size of the laid-out text in world units at the last draw (0 x 0 before the first).
    Vec2 LastDrawnSize() const { return lastSize_; }

private:
    struct Cache {
        std::string text;
        std::string font;
        int px = 0;
        int align = -1;
        int valign = -1;
        float wrapPx = 0.0f;
        float lineSpacing = 0.0f;
        std::vector<GlyphQuad> glyphs; // run colours only; the label colour multiplies them at draw
        float width = 0.0f;            // content size in pixels
        float height = 0.0f;
    };
    Cache cache_;
    Vec2 lastSize_;
};

} // namespace tf

TF_ENUM_NAMES(tf::TextAlign, {"Left", 0}, {"Center", 1}, {"Right", 2})
TF_ENUM_NAMES(tf::TextVerticalAlign, {"Top", 0}, {"Middle", 1}, {"Bottom", 2})
