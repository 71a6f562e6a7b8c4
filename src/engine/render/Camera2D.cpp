/*
 * Derives the conversions between world and screen from one view matrix, so both directions agree.
 */
#include "engine/render/Camera2D.h"

namespace tf {

float Camera2D::Aspect() const {
    if (viewport_.w <= 0 || viewport_.h <= 0) return 1.0f;
    return static_cast<float>(viewport_.w) / static_cast<float>(viewport_.h);
}

float Camera2D::PixelsPerUnit() const {
    if (size_ <= 0.0f) return 0.0f;
    return static_cast<float>(viewport_.h) / (2.0f * size_);
}

// With size 5 and a 200x100 viewport a unit is 10 pixels; from a camera at the origin, world (1,
// 2) lands on (110, 30).
Affine2D Camera2D::ViewMatrix() const {
    const float ppu = PixelsPerUnit();
    Affine2D m;
    m.a = ppu;
    m.d = -ppu; // world y up, screen y down
    m.tx = static_cast<float>(viewport_.w) * 0.5f - position_.x * ppu;
    m.ty = static_cast<float>(viewport_.h) * 0.5f + position_.y * ppu;
    return m;
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const {
    return ViewMatrix().Apply(world);
}

// A scale of 0 makes the matrix singular, and the screen point comes back unchanged.
Vec2 Camera2D::ScreenToWorld(Vec2 screen) const {
    return ViewMatrix().Inverse().Apply(screen);
}

FloatRect Camera2D::VisibleWorldRect() const {
    const float halfW = size_ * Aspect();
    return {position_.x - halfW, position_.y - size_, 2.0f * halfW, 2.0f * size_};
}

} // namespace tf
