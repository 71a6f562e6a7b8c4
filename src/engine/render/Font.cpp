/*
 * Turns UTF-8 text into textured quads with SDL_ttf. LayoutLine places code points along a pen
 * line, and DrawGlyphs fetches each picture from GetGlyph, which renders it once and packs its
 * alpha into shared atlas pages. SizedFont opens a font handle on first need for each size,
 * outline and weight, and both metrics and rendering go through it. Positions are in pixels
 * relative to the baseline, with y down.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/text/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <stdexcept>

namespace tf {

namespace {
constexpr int kPageSize = 1024;
constexpr int kProbeSize = 16; // size used only to check the file opens
constexpr int kMaxOutline = 255;
} // namespace

Font::Font(RenderDevice& device, std::string path)
    : device_(device), path_(std::move(path)), atlas_(device, kPageSize) {}

// TTF_Init is counted, so the failure path below must undo it with TTF_Quit; on success the
// destructor does that.
std::unique_ptr<Font> Font::Open(RenderDevice& device, const std::string& path) {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("Font: SDL_ttf did not start: ") + TTF_GetError());
    TTF_Font* probe = TTF_OpenFont(path.c_str(), kProbeSize);
    if (!probe) {
        const std::string why = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error(path + ": cannot open font: " + why);
    }
    std::unique_ptr<Font> f(new Font(device, path));
    // This is the key SizedFont computes for size 16 without outline or bold, (16 * 256 + 0) * 2 =
    // 8192. The probe is thus reused by HasGlyph and closed with the other handles.
    f->fonts_[kProbeSize * 256 * 2] = probe;
    return f;
}

// A missing file is skipped and one that fails to open is logged, then the next is tried. It
// throws only when the list runs out.
std::unique_ptr<Font> Font::OpenFirst(RenderDevice& device, const std::vector<std::string>& candidates) {
    std::string tried;
    for (const std::string& path : candidates) {
        if (!tried.empty()) tried += ", ";
        tried += path;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        try {
            return Open(device, path);
        } catch (const std::exception& e) {
            Log::Warning(std::string("Font: ") + e.what());
        }
    }
    throw std::runtime_error(
        "Font: no usable font file; tried: " + (tried.empty() ? "(no candidates)" : tried) +
        ". Install fonts-wqy-microhei or add a path to the fonts list");
}

Font::~Font() {
    for (auto& [key, f] : fonts_)
        TTF_CloseFont(f);
    TTF_Quit(); // balances the TTF_Init in Open (SDL_ttf counts them)
}

// Outline and style are settings of the TTF_Font itself, so each combination has its own handle;
// changing a shared one would alter the metrics of other text.
TTF_Font* Font::SizedFont(int px, int outline, bool bold) {
    px = std::max(px, 1);
    outline = std::clamp(outline, 0, kMaxOutline);
    // The outline stays below 256, so sizes cannot run into each other: 24 px, outline 2, bold
    // gives (24 * 256 + 2) * 2 + 1 = 12293.
    const int key = (px * 256 + outline) * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), px);
    if (!f)
        throw std::runtime_error(path_ + ": cannot open font at " + ToText(px) + " px: " + TTF_GetError());
    if (outline > 0) TTF_SetFontOutline(f, outline);
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_[key] = f;
    return f;
}

float Font::Advance(char32_t cp, int px) {
    return Advance(cp, px, false);
}

// Measured without the outline, so outlining text does not change its spacing. A failed lookup
// counts as zero width.
float Font::Advance(char32_t cp, int px, bool bold) {
    int advance = 0;
    if (TTF_GlyphMetrics32(SizedFont(px, 0, bold), static_cast<Uint32>(cp), nullptr, nullptr, nullptr,
                           nullptr, &advance) != 0)
        return 0.0f;
    return static_cast<float>(advance);
}

float Font::LineHeight(int px) {
    return static_cast<float>(TTF_FontLineSkip(SizedFont(px, 0)));
}

float Font::Ascent(int px) {
    return static_cast<float>(TTF_FontAscent(SizedFont(px, 0)));
}

float Font::Kerning(char32_t left, char32_t right, int px, bool bold) {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(
        SizedFont(px, 0, bold), static_cast<Uint32>(left), static_cast<Uint32>(right)));
}

bool Font::HasGlyph(char32_t cp) {
    return TTF_GlyphIsProvided32(SizedFont(kProbeSize, 0), cp) != 0;
}

const Font::Glyph& Font::GetGlyph(char32_t cp, int px, int outline, bool bold) {
    // Bits 0-23 hold the code point, 24-47 the size, 48-55 the outline and 56 the bold flag. The
    // outline must already be within 0 to 255, as DrawGlyphs ensures, or it would spill into the
    // bold bit.
    const std::uint64_t key = (static_cast<std::uint64_t>(bold ? 1 : 0) << 56) |
                              (static_cast<std::uint64_t>(outline) << 48) |
                              (static_cast<std::uint64_t>(px) << 24) | static_cast<std::uint64_t>(cp);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;

    Glyph g;
    TTF_Font* fill = SizedFont(px, 0, bold);
    TTF_Font* font = SizedFont(px, outline, bold);
    // The set insertion limits the warning to once per code point, whatever the size or style.
    if (!TTF_GlyphIsProvided32(fill, cp) && reportedMissing_.insert(cp).second)
        Log::Warning(path_ + ": no glyph for U+" + fmt::format("{:04X}", static_cast<unsigned>(cp)));

    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (s) {
        // In this format alpha is the top byte of each 32-bit pixel, which the shift by 24 below
        // relies on. Only alpha is kept, since the colour is applied when drawing.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (argb) {
            // Crop to the ink so the atlas holds no empty rows.
            int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
            std::vector<std::uint8_t> alpha(static_cast<size_t>(argb->w) * argb->h);
            for (int y = 0; y < argb->h; ++y) {
                // Rows are stepped by pitch in bytes, because a surface row may be padded beyond
                // its pixels.
                const Uint32* row = reinterpret_cast<const Uint32*>(
                    static_cast<const std::uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
                for (int x = 0; x < argb->w; ++x) {
                    const std::uint8_t a = static_cast<std::uint8_t>(row[x] >> 24);
                    alpha[static_cast<size_t>(y) * argb->w + x] = a;
                    if (a) {
                        x0 = std::min(x0, x);
                        y0 = std::min(y0, y);
                        x1 = std::max(x1, x);
                        y1 = std::max(y1, y);
                    }
                }
            }
            // A picture without ink, such as a space, leaves x1 at -1 and gets no page; its
            // advance still moves the pen.
            if (x1 >= 0) {
                const int w = x1 - x0 + 1;
                const int h = y1 - y0 + 1;
                // The pointer starts at the first ink pixel while the stride stays the full width:
                // at width 20, x0 = 3 and y0 = 5 it starts at element 103.
                if (auto slot =
                        atlas_.Insert(w, h, &alpha[static_cast<size_t>(y0) * argb->w + x0], argb->w)) {
                    g.page = slot->page;
                    g.source = slot->rect;
                    // SDL_ttf puts the pen at x = max(0, -minx) and the baseline at the ascent; an outlined
                    // rendering is the same picture grown by the outline on every side.
                    int minx = 0;
                    TTF_GlyphMetrics32(fill, static_cast<Uint32>(cp), &minx, nullptr, nullptr, nullptr,
                                       nullptr);
                    const float originX =
                        -static_cast<float>(std::max(0, -minx)) - static_cast<float>(outline);
                    const float originY =
                        -static_cast<float>(TTF_FontAscent(fill)) - static_cast<float>(outline);
                    // For minx -2, ascent 20 and outline 1 the origin is (-3, -21); with ink
                    // starting at (1, 6) the offset is (-2, -15), so the top edge sits 15 pixels
                    // above the baseline.
                    g.offset = {originX + static_cast<float>(x0), originY + static_cast<float>(y0)};
                } else {
                    Log::Warning(path_ + ": glyph U+" + fmt::format("{:04X}", static_cast<unsigned>(cp)) +
                                 " at " + ToText(px) + " px is larger than a glyph page; not drawn");
                }
            }
            SDL_FreeSurface(argb);
        }
    }
    // Empty results are stored too, so blank, failed or oversized glyphs are not rendered again on
    // every draw.
    return glyphs_.emplace(key, g).first->second;
}

// Kerning moves the pen before a glyph is placed and the advance after it. With advances 10 and 12
// and kerning -1, the glyphs sit at 0 and 9.
std::vector<PositionedGlyph> Font::LayoutLine(std::string_view utf8, int px, const Color& colour, bool bold) {
    const std::u32string cps = Utf8::ToCodePoints(utf8);
    std::vector<PositionedGlyph> out;
    out.reserve(cps.size());
    float pen = 0.0f;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (i > 0) pen += Kerning(cps[i - 1], cps[i], px, bold);
        out.push_back({cps[i], pen, 0.0f, colour, bold});
        pen += Advance(cps[i], px, bold);
    }
    return out;
}

// Must add up the same steps as LayoutLine, or aligned text would not match its drawn width. The
// last advance is included, and an empty line gives 0.
float Font::MeasureLine(std::string_view utf8, int px, bool bold) {
    const std::u32string cps = Utf8::ToCodePoints(utf8);
    float pen = 0.0f;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (i > 0) pen += Kerning(cps[i - 1], cps[i], px, bold);
        pen += Advance(cps[i], px, bold);
    }
    return pen;
}

// The whole outline pass runs before the fill pass, so that a glyph's outline cannot cover its
// neighbour's fill.
void Font::DrawGlyphs(SpriteBatch& batch, std::span<const PositionedGlyph> glyphs, int px,
                      const Affine2D& textToLocal, const TextStyle& style) {
    const int outline = std::clamp(style.outlinePx, 0, kMaxOutline);
    auto pass = [&](int ol, bool isOutline) {
        for (const PositionedGlyph& pg : glyphs) {
            const Glyph& g = GetGlyph(pg.codePoint, px, ol, pg.bold);
            if (!g.page) continue;
            const float x = pg.x + g.offset.x;
            const float y = pg.y + g.offset.y;
            // The page width divides both axes, which relies on square pages.
            const float ps = static_cast<float>(g.page->Width());
            const FloatRect uv{g.source.x / ps, g.source.y / ps, g.source.w / ps, g.source.h / ps};
            Color c = pg.colour;
            // Multiplying the alphas makes the outline fade with its glyph: an opaque outline on a
            // glyph at 0.5 is drawn at 0.5.
            if (isOutline)
                c = Color{style.outlineColour.r, style.outlineColour.g, style.outlineColour.b,
                          style.outlineColour.a * pg.colour.a};
            batch.DrawQuad(
                g.page,
                {Vec2{x, y}, {x + g.source.w, y}, {x + g.source.w, y + g.source.h}, {x, y + g.source.h}}, uv,
                textToLocal, c);
        }
    };
    if (outline > 0) pass(outline, true);
    pass(0, false);
}

// The line is laid out from zero and then shifted, so pen marks the start of the baseline, not the
// top-left corner.
void Font::DrawText(SpriteBatch& batch, std::string_view utf8, Vec2 pen, int px, const Color& colour,
                    const Affine2D& textToLocal, const TextStyle& style, bool bold) {
    std::vector<PositionedGlyph> glyphs = LayoutLine(utf8, px, colour, bold);
    for (PositionedGlyph& g : glyphs) {
        g.x += pen.x;
        g.y += pen.y;
    }
    DrawGlyphs(batch, glyphs, px, textToLocal, style);
}

} // namespace tf
