#pragma once
#include "engine/core/Math.h"

namespace tf {

// Axis-aligned rectangle: origin corner (x, y) and size. Which corner the origin is depends on the space: the
// top-left in pixel spaces (y down), the bottom-left in world space (y up).
struct FloatRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; } // the far edge along y, whichever way y points
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr bool operator==(const FloatRect&) const = default;
};

} // namespace tf
