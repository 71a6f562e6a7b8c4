#pragma once
#include "engine/render/Affine2D.h"
#include "engine/render/Color.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/GlyphMetrics.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace tf {

class RenderDevice;
class SpriteBatch;

// One glyph to draw: its pen position on the baseline in text space (pixels, x right, y down) and colour.
struct PositionedGlyph {
    char32_t codePoint = 0;
    float x = 0.0f;
    float y = 0.0f;
    Color colour = Color::White();
    bool bold = false; // drawn with the bold face
};

struct TextStyle {
    int outlinePx = 0;                    // 0 = no outline; drawn under the glyphs, this many pixels wide
    Color outlineColour = Color::Black(); // multiplied by each glyph's alpha
};

// A TrueType font file at any pixel size. Glyphs are rasterised once per (size, outline, code point) into a
// glyph atlas, so drawing text is batched textured quads. Outlined glyphs are a second glyph set rendered
// with TTF_SetFontOutline. Bold glyphs come from the same file with SDL_ttf's bold style: a file without a
// bold face (the CJK font has none) is emboldened by FreeType, with advances widened to match.
class Font : public GlyphMetrics {
public:
    // Throws std::runtime_error naming the file when it cannot be opened.
    static std::unique_ptr<Font> Open(RenderDevice& device, const std::string& path);
    // The first candidate that exists and opens; throws std::runtime_error listing every path tried.
    static std::unique_ptr<Font> OpenFirst(RenderDevice& device, const std::vector<std::string>& candidates);

    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float Advance(char32_t cp, int px) override;
    // Advance of the bold face when `bold`.
    float Advance(char32_t cp, int px, bool bold);
    float LineHeight(int px) override;
    // Extra advance between a pair (usually negative or 0).
    float Kerning(char32_t left, char32_t right, int px, bool bold = false);
    float Ascent(int px);
    bool HasGlyph(char32_t cp);

    // One line from pen (0, 0): advances plus kerning.
    std::vector<PositionedGlyph> LayoutLine(std::string_view utf8, int px, const Color& colour,
                                            bool bold = false);
    float MeasureLine(std::string_view utf8, int px, bool bold = false);

    // Draws glyphs; `textToLocal` maps text space into the batch's space (identity when the batch's view is
    // the screen).
    void DrawGlyphs(SpriteBatch& batch, std::span<const PositionedGlyph> glyphs, int px,
                    const Affine2D& textToLocal = Affine2D::Identity(), const TextStyle& style = {});
    // LayoutLine + DrawGlyphs with the pen at `pen` (text space).
    void DrawText(SpriteBatch& batch, std::string_view utf8, Vec2 pen, int px, const Color& colour,
                  const Affine2D& textToLocal = Affine2D::Identity(), const TextStyle& style = {},
                  bool bold = false);

    const std::string& Path() const { return path_; }
    int CachedGlyphCount() const { return static_cast<int>(glyphs_.size()); }
    int AtlasPageCount() const { return atlas_.PageCount(); }

private:
    struct Glyph {
        Texture* page = nullptr; // nullptr for glyphs without ink (spaces)
        FloatRect source;        // pixels in the page
        Vec2 offset;             // top-left of the image from the pen on the baseline (y down)
    };

    Font(RenderDevice& device, std::string path);
    TTF_Font* SizedFont(int px, int outline, bool bold = false);
    const Glyph& GetGlyph(char32_t cp, int px, int outline, bool bold);

    RenderDevice& device_;
    std::string path_;
    std::unordered_map<int, TTF_Font*> fonts_;        // by (px * 256 + outline) * 2 + bold
    std::unordered_map<std::uint64_t, Glyph> glyphs_; // by (bold, outline, px, code point)
    std::unordered_set<char32_t> reportedMissing_;
    GlyphAtlas atlas_;
};

} // namespace tf
