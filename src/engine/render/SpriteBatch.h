#pragma once
#include "engine/render/Affine2D.h"
#include "engine/render/Color.h"
#include "engine/render/FloatRect.h"

#include <SDL.h>
#include <array>
#include <span>
#include <vector>

namespace tf {

class RenderDevice;
class Texture;
struct SpriteFrame;

// One vertex of a textured triangle mesh: position in the mesh's local space, texture coordinate (0-1 of
// the whole texture, v down) and a colour multiplied with the tint.
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color colour = Color::White();
};

// What the last frame's batches cost; reset by Begin().
struct BatchStats {
    int drawCalls = 0; // SDL_RenderGeometry calls
    int quads = 0;
    int triangles = 0; // all triangles, quads included
};

// Collects textured triangles and draws them with SDL_RenderGeometry, one call per run of consecutive
// draws with the same texture (solid colour counts as "no texture"). Each draw takes a local-to-space
// matrix; the batch's view maps that space to screen pixels, so sprites pass their world transform and the
// camera's view, and screen-space UI passes the identity view. Vertices are transformed on the CPU, so
// different transforms still batch together. A texture passed to a draw must stay alive until the batch
// flushes (the next texture change, Flush or End).
class SpriteBatch {
public:
    explicit SpriteBatch(RenderDevice& device) : device_(device) {}

    // Starts collecting; `view` maps the draws' space to screen pixels.
    void Begin(const Affine2D& view = Affine2D::Identity());
    // Changes the view for the following draws (no flush needed).
    void SetView(const Affine2D& view) { view_ = view; }
    const Affine2D& View() const { return view_; }
    // Draws whatever is pending. Call before changing the render target or drawing with SDL directly.
    void Flush();
    // Flush() and lifts any clip; the batch may be begun again.
    void End();

    // Limits the following draws to `pixels` (a rectangle of the render target, y down, edges rounded to
    // whole pixels), or lifts the limit (null). What is pending is drawn first, under the old limit.
    void SetClip(const FloatRect* pixels);
    bool HasClip() const { return clipped_; }

    // A sprite frame at `world` (its pivot at the transform's origin, one world unit = pixelsPerUnit pixels).
    void DrawSprite(const SpriteFrame& frame, const Affine2D& world, const Color& tint);
    // A textured quad; `corners` in local space in the order the texture's top-left, top-right,
    // bottom-right, bottom-left land; `uv` is a 0-1 rectangle of the texture (v down).
    void DrawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const FloatRect& uv,
                  const Affine2D& local, const Color& tint);
    // A solid rectangle; `rect` in local space.
    void DrawRect(const FloatRect& rect, const Affine2D& local, const Color& colour);
    // A line from a to b (local space) `widthPixels` wide on screen.
    void DrawLine(Vec2 a, Vec2 b, float widthPixels, const Color& colour,
                  const Affine2D& local = Affine2D::Identity());
    // A triangle list; each index triple is one triangle. Invalid indices drop the mesh with a log line.
    void DrawMesh(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices,
                  const Affine2D& local, const Color& tint);

    const BatchStats& Stats() const { return stats_; }
    RenderDevice& Device() const { return device_; }

private:
    std::vector<float> splitsAcross_, splitsDown_; // where a large quad is cut (software drawing)
    bool cutLargeQuads_ = false;                   // a large software picture: big quads go in pieces
    void Switch(const Texture* texture);
    void PushVertex(Vec2 screen, Vec2 uv, const Color& colour);

    RenderDevice& device_;
    Affine2D view_;
    const Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    BatchStats stats_;
    bool clipped_ = false;
};

} // namespace tf
