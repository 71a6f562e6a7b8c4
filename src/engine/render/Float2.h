#pragma once
// Plain 2D float vector of the renderer. Kept separate from the scene layer's vectors: the renderer must not
// depend on scene objects, and the sprite and camera components convert at their edge.

namespace tf {

struct Float2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Float2 operator+(Float2 o) const { return {x + o.x, y + o.y}; }
    constexpr Float2 operator-(Float2 o) const { return {x - o.x, y - o.y}; }
    constexpr Float2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Float2&) const = default;
};

} // namespace tf
