#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

namespace tf {

// tf::Color (RGBA floats, unclamped arithmetic) is the core one; the renderer clamps only when a vertex is sent
// to SDL.

// One clamped 8-bit channel: 0..1 maps to 0..255, rounded.
inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// An 8-bit RGBA pixel as read back from a frame or a texture.
struct Color8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    constexpr bool operator==(const Color8&) const = default;
};

inline Color8 ToColor8(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

} // namespace tf
