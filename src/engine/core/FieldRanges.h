#pragma once
// The ranges the engine components' numbers make sense in, declared with each field read from data:
//   v("sizeDelta", sizeDelta, ranges::kCoordinate);
// A value outside is refused at load with the file, the JSON path and the range. They are wide (no layout
// or look is decided here) but keep every number finite and far from what breaks a step: a collider too
// small for the physics, a reference resolution or camera size of zero, an angle or a speed no frame can use.
// The game's own ranges (game/rules/core/DataRanges.h) add those of the match.
#include "engine/core/FieldVisitor.h"

namespace tf::ranges {

inline constexpr Range kCoordinate = Range::From(-1e5, 1e5);   // positions, offsets, signed sizes
inline constexpr Range kExtent = Range::From(0, 1e5);          // sizes, widths, borders, paddings, font sizes
inline constexpr Range kPositiveExtent = Range::Above(0, 1e5); // sizes something is divided by
inline constexpr Range kAnchor =
    Range::From(-10, 10); // anchors, pivots: shares of the parent or the rectangle
inline constexpr Range kScale = Range::From(-1000, 1000);          // scales (negative mirrors)
inline constexpr Range kAngle = Range::From(-3600, 3600);          // degrees
inline constexpr Range kAngularSpeed = Range::From(-36000, 36000); // degrees per second
inline constexpr Range kSortingOrder = Range::From(-32768, 32767); // draw and input orders
inline constexpr Range kLayer = Range::From(0, 31).Says("a layer 0..31");
inline constexpr Range kSeconds = Range::From(0, 3600);         // times, delays, durations
inline constexpr Range kInterval = Range::Above(0, 3600);       // a repeat interval (0 would repeat forever)
inline constexpr Range kShare = Range::From(0, 1);              // shares, fill amounts, opacities, volumes
inline constexpr Range kFactor = Range::From(0, 100);           // multipliers, rates per second
inline constexpr Range kSignedFactor = Range::From(-100, 100);  // gravity scales, parallax speeds
inline constexpr Range kMotion = Range::From(-1e5, 1e5);        // speeds, velocities and accelerations
inline constexpr Range kParticleCount = Range::From(0, 100000); // particles, bursts, sparks
inline constexpr Range kColliderSize =
    Range::From(0.01, 10000);                              // collider sizes and radii the physics can step
inline constexpr Range kFontSize = Range::From(1, 1000);   // pixels of the reference resolution
inline constexpr Range kSeed = Range::From(0, 2147483647); // random seeds
inline constexpr Range kArgument = Range::From(-1e9, 1e9); // a number handed to a callback as it is

} // namespace tf::ranges
