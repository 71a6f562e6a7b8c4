#include "engine/render/SpriteBatch.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace tf {

namespace {
// Largest side of a quad the software rasteriser is given in one piece, in pixels, in pictures larger than
// kSoftwareCutAbove: SDL 2.26 crashed inside its rasteriser on such pictures (from 2048 x 2048 up), and did
// not below, where pictures stay exactly as they were (pieces can leave faint one-pixel seams).
constexpr float kSoftwareMaxQuadPixels = 1024.0f;
constexpr IntSize kSoftwareCutAbove{2560, 1440};
} // namespace

void SpriteBatch::Begin(const Affine2D& view) {
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
    view_ = view;
    stats_ = {};
    if (device_.IsSoftware()) {
        const IntSize size = device_.Size();
        cutLargeQuads_ = size.w > kSoftwareCutAbove.w || size.h > kSoftwareCutAbove.h;
    }
}

// Leaves texture_ and view_ as they are, so drawing can carry on straight afterwards. An empty
// batch returns early and doesn't count as a draw call.
void SpriteBatch::Flush() {
    if (indices_.empty()) return;
    SDL_Texture* tex = nullptr;
    if (texture_) {
        // The glyph atlas grows while text is queued; its new glyphs must be on the GPU before this call.
        if (texture_->AppliesBeforeDraw() && texture_->IsDirty()) const_cast<Texture*>(texture_)->Apply();
        tex = texture_->Sdl();
    }
    if (SDL_RenderGeometry(device_.Sdl(), tex, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size())) != 0)
        Log::Error(std::string("Render: drawing a batch failed: ") + SDL_GetError());
    ++stats_.drawCalls;
    // Both arrays are emptied together because the indices are positions in vertices_.
    vertices_.clear();
    indices_.clear();
}

void SpriteBatch::End() {
    Flush();
    if (clipped_) SetClip(nullptr);
}

// The clip is SDL renderer state that applies at submission, so queued geometry has to go out
// before it changes.
void SpriteBatch::SetClip(const FloatRect* pixels) {
    Flush();
    if (!pixels) {
        if (clipped_ && SDL_RenderSetClipRect(device_.Sdl(), nullptr) != 0)
            Log::Error(std::string("Render: lifting the clip failed: ") + SDL_GetError());
        clipped_ = false;
        return;
    }
    // Rounds the edges instead of the size, so neighbouring clips meet without a gap. With x 10.4
    // and width 10.2 the edges become 10 and 21, and a neighbour starting at 20.6 also begins at
    // 21.
    const int left = static_cast<int>(std::lround(pixels->x));
    const int top = static_cast<int>(std::lround(pixels->y));
    const int right = static_cast<int>(std::lround(pixels->Right()));
    const int bottom = static_cast<int>(std::lround(pixels->Bottom()));
    // SDL reads an empty rectangle as "no clip"; one pixel off the target clips everything away instead.
    const SDL_Rect r = right > left && bottom > top ? SDL_Rect{left, top, right - left, bottom - top}
                                                    : SDL_Rect{-2, -2, 1, 1};
    if (SDL_RenderSetClipRect(device_.Sdl(), &r) != 0)
        Log::Error(std::string("Render: setting the clip failed: ") + SDL_GetError());
    clipped_ = true;
}

// The flush must precede the assignment, since Flush draws the queued vertices with texture_. Null
// is compared like any other value, so consecutive solid shapes share a batch.
void SpriteBatch::Switch(const Texture* texture) {
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
}

void SpriteBatch::PushVertex(Vec2 screen, Vec2 uv, const Color& colour) {
    SDL_Vertex v;
    v.position = {screen.x, screen.y};
    v.tex_coord = {uv.x, uv.y};
    const Color8 c = ToColor8(colour);
    v.color = {c.r, c.g, c.b, c.a};
    vertices_.push_back(v);
}

void SpriteBatch::DrawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const FloatRect& uv,
                           const Affine2D& local, const Color& tint) {
    Switch(texture);
    const Affine2D m = view_ * local;
    const Vec2 p[4] = {m.Apply(corners[0]), m.Apply(corners[1]), m.Apply(corners[2]), m.Apply(corners[3])};
    // SDL's software rasteriser overflows on very large triangles (it crashed drawing large screenshots):
    // there a big quad is drawn as a grid of smaller ones, the same picture.
    int cells = 1;
    if (cutLargeQuads_) {
        float span = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                span = std::max({span, std::fabs(p[i].x - p[j].x), std::fabs(p[i].y - p[j].y)});
        cells = std::clamp(static_cast<int>(std::ceil(span / kSoftwareMaxQuadPixels)), 1, 64);
    }
    const auto at = [&](float s, float t) { // bilinear over the quad's corners and texture rectangle
        const Vec2 top{p[0].x + (p[1].x - p[0].x) * s, p[0].y + (p[1].y - p[0].y) * s};
        const Vec2 bottom{p[3].x + (p[2].x - p[3].x) * s, p[3].y + (p[2].y - p[3].y) * s};
        return Vec2{top.x + (bottom.x - top.x) * t, top.y + (bottom.y - top.y) * t};
    };
    // Where the quad is upright, SDL draws each piece as a rectangle of whole pixels: the inner seams then
    // lie on whole pixels, or rounding would leave a gap a pixel wide between two pieces.
    std::vector<float>& across = splitsAcross_;
    std::vector<float>& down = splitsDown_;
    across.assign(static_cast<size_t>(cells) + 1, 0.0f);
    down.assign(static_cast<size_t>(cells) + 1, 0.0f);
    const auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    const bool upright =
        same(p[0].y, p[1].y) && same(p[3].y, p[2].y) && same(p[0].x, p[3].x) && same(p[1].x, p[2].x);
    for (int k = 0; k <= cells; ++k) {
        float s = static_cast<float>(k) / static_cast<float>(cells), t = s;
        if (upright && k > 0 && k < cells) {
            const float dx = p[1].x - p[0].x, dy = p[3].y - p[0].y;
            if (dx != 0) s = (std::round(p[0].x + dx * s) - p[0].x) / dx;
            if (dy != 0) t = (std::round(p[0].y + dy * t) - p[0].y) / dy;
        }
        across[static_cast<size_t>(k)] = s;
        down[static_cast<size_t>(k)] = t;
    }
    for (size_t row = 0; row < static_cast<size_t>(cells); ++row)
        for (size_t col = 0; col < static_cast<size_t>(cells); ++col) {
            const float s0 = across[col], s1 = across[col + 1], t0 = down[row], t1 = down[row + 1];
            const int base = static_cast<int>(vertices_.size());
            PushVertex(at(s0, t0), {uv.x + uv.w * s0, uv.y + uv.h * t0}, tint);
            PushVertex(at(s1, t0), {uv.x + uv.w * s1, uv.y + uv.h * t0}, tint);
            PushVertex(at(s1, t1), {uv.x + uv.w * s1, uv.y + uv.h * t1}, tint);
            PushVertex(at(s0, t1), {uv.x + uv.w * s0, uv.y + uv.h * t1}, tint);
            for (int i : {0, 1, 2, 0, 2, 3})
                indices_.push_back(base + i);
        }
    ++stats_.quads;
    stats_.triangles += 2;
}

void SpriteBatch::DrawSprite(const SpriteFrame& frame, const Affine2D& world, const Color& tint) {
    if (!frame.texture) return;
    const Vec2 size = frame.SizeInUnits();
    const float left = -frame.pivot.x * size.x;
    const float bottom = -frame.pivot.y * size.y;
    const float right = left + size.x;
    const float top = bottom + size.y;
    const float tw = static_cast<float>(frame.texture->Width());
    const float th = static_cast<float>(frame.texture->Height());
    const FloatRect uv{frame.source.x / tw, frame.source.y / th, frame.source.w / tw, frame.source.h / th};
    // World y is up: the texture's top row goes to the frame's top edge.
    DrawQuad(frame.texture.get(), {Vec2{left, top}, {right, top}, {right, bottom}, {left, bottom}}, uv, world,
             tint);
}

void SpriteBatch::DrawRect(const FloatRect& r, const Affine2D& local, const Color& colour) {
    DrawQuad(nullptr, {Vec2{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Bottom()}, {r.x, r.Bottom()}},
             {0.0f, 0.0f, 1.0f, 1.0f}, local, colour);
}

void SpriteBatch::DrawLine(Vec2 a, Vec2 b, float widthPixels, const Color& colour, const Affine2D& local) {
    Switch(nullptr);
    const Affine2D m = view_ * local;
    const Vec2 sa = m.Apply(a);
    const Vec2 sb = m.Apply(b);
    const Vec2 d = sb - sa;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 0.0f) return;
    const Vec2 n = Vec2{-d.y / len, d.x / len} * (widthPixels * 0.5f);
    const int base = static_cast<int>(vertices_.size());
    PushVertex(sa + n, {}, colour);
    PushVertex(sb + n, {}, colour);
    PushVertex(sb - n, {}, colour);
    PushVertex(sa - n, {}, colour);
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
    ++stats_.quads;
    stats_.triangles += 2;
}

void SpriteBatch::DrawMesh(const Texture* texture, std::span<const MeshVertex> vertices,
                           std::span<const int> indices, const Affine2D& local, const Color& tint) {
    if (indices.size() % 3 != 0) {
        Log::Error("Render: mesh index count " + ToText(static_cast<int>(indices.size())) +
                   " is not a multiple of 3; mesh dropped");
        return;
    }
    // All indices are checked before anything is queued, so a rejected mesh leaves the batch
    // unchanged. An index past the mesh's own vertices could otherwise reach those of another draw
    // once `base` is added.
    for (int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            Log::Error("Render: mesh index " + ToText(i) + " outside its " +
                       ToText(static_cast<int>(vertices.size())) + " vertices; mesh dropped");
            return;
        }
    }
    Switch(texture);
    const Affine2D m = view_ * local;
    const int base = static_cast<int>(vertices_.size());
    for (const MeshVertex& v : vertices)
        PushVertex(m.Apply(v.position), v.uv, v.colour * tint);
    for (int i : indices)
        indices_.push_back(base + i);
    stats_.triangles += static_cast<int>(indices.size() / 3);
}

} // namespace tf
