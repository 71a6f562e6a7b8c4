#pragma once
// The part of render's Font that TextRenderer needs, behind plain types. render/Font.h and the text module's
// TextLayout.h both declare a tf::GlyphMetrics and a tf::PositionedGlyph (different ones), so no file may
// include both; TextRenderer.cpp sees the text module, FontGlyphs.cpp sees render's Font.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

namespace tf {

class Font;
class SpriteBatch;

// One glyph to draw: pen position on the baseline in text space (pixels, y down), its colour and face.
struct GlyphQuad {
    char32_t codePoint = 0;
    float x = 0.0f;
    float y = 0.0f;
    Color colour = Color::White();
    bool bold = false; // inside "<b>" tags: drawn with the bold face
};

class FontGlyphs {
public:
    // Advance of the bold face when `bold`.
    static float Advance(Font& font, char32_t cp, int px, bool bold);
    static float LineHeight(Font& font, int px);
    static float Ascent(Font& font, int px);
    // Draws the glyphs, each with its own face, with `textToLocal` mapping text space into the batch's
    // space; the outline (when outlinePx > 0) goes under the glyphs.
    static void Draw(SpriteBatch& batch, Font& font, const std::vector<GlyphQuad>& glyphs, int px,
                     const Affine2D& textToLocal, int outlinePx, const Color& outlineColour);
};

} // namespace tf
