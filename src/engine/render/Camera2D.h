#pragma once
#include "engine/render/Affine2D.h"
#include "engine/render/FloatRect.h"
#include "engine/render/IntSize.h"

namespace tf {

// Orthographic 2D camera maths. World: y up, in world units. Screen: pixels from the viewport's top-left,
// y down. The camera's position is at the viewport's centre; `orthographicSize` is half the visible height.
class Camera2D {
public:
    Camera2D(float orthographicSize, IntSize viewport) : size_(orthographicSize), viewport_(viewport) {}

    float OrthographicSize() const { return size_; }
    void SetOrthographicSize(float halfHeight) { size_ = halfHeight; }
    Vec2 Position() const { return position_; }
    void SetPosition(Vec2 p) { position_ = p; }
    IntSize Viewport() const { return viewport_; }
    void SetViewport(IntSize pixels) { viewport_ = pixels; }

    // Width over height of the viewport (1 for an empty viewport).
    float Aspect() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // World to screen as a matrix, for SpriteBatch::Begin.
    Affine2D ViewMatrix() const;
    // What the camera sees: x, y = bottom-left corner in world units, w, h = size.
    FloatRect VisibleWorldRect() const;

private:
    float size_;
    IntSize viewport_;
    Vec2 position_;
};

} // namespace tf
