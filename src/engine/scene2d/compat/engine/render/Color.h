#pragma once
// Stand-in for engine/render/Color.h while render and core each define a tf::Color. Code that includes both
// core and render headers (every scene2d file) gets this one: tf::Color is core's (four floats r, g, b, a,
// the same layout and the same name as render's, so render's compiled code links unchanged), plus the 8-bit
// helpers render's headers need. Delete this folder (and its include line in ../../../CMakeLists.txt) once
// render/Color.h includes core/Math.h instead of declaring its own Color.
#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

namespace tf {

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
