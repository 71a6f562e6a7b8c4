/*
 * Forwards measuring and drawing to render's Font, translating the plain GlyphQuad list into that
 * module's own glyph and style types on the way.
 */
#include "engine/scene2d/FontGlyphs.h"

#include "engine/render/Font.h"

namespace tf {

float FontGlyphs::Advance(Font& font, char32_t cp, int px, bool bold) {
    return font.Advance(cp, px, bold);
}

float FontGlyphs::LineHeight(Font& font, int px) {
    return font.LineHeight(px);
}

float FontGlyphs::Ascent(Font& font, int px) {
    return font.Ascent(px);
}

void FontGlyphs::Draw(SpriteBatch& batch, Font& font, const std::vector<GlyphQuad>& glyphs, int px,
                      const Affine2D& textToLocal, int outlinePx, const Color& outlineColour) {
    // Rebuilt on each call, keeping input order; positions stay in text space, since textToLocal
    // is applied by DrawGlyphs.
    std::vector<PositionedGlyph> out;
    out.reserve(glyphs.size());
    for (const GlyphQuad& g : glyphs)
        out.push_back({g.codePoint, g.x, g.y, g.colour, g.bold});
    TextStyle style;
    style.outlinePx = outlinePx;
    style.outlineColour = outlineColour;
    font.DrawGlyphs(batch, out, px, textToLocal, style);
}

} // namespace tf
