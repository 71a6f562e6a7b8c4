#pragma once
// A 2D affine map: x' = col0 * x + col1 * y + t. The physics module's view of a Transform in the xy plane
// (world position, z rotation, lossy scale and mirroring all at once).
#include <cmath>

#include "engine/core/Math.h"

namespace tf {

struct Affine2 {
    Vec2 col0{1, 0};
    Vec2 col1{0, 1};
    Vec2 t{};

    // The xy part of a transform's local-to-world matrix.
    static Affine2 FromMat4(const Mat4& m) {
        return {{m.m[0], m.m[1]}, {m.m[4], m.m[5]}, {m.m[12], m.m[13]}};
    }
    // Rotation by `radians` about z, then translation.
    static Affine2 Pose(Vec2 position, float radians) {
        float c = std::cos(radians), s = std::sin(radians);
        return {{c, s}, {-s, c}, position};
    }

    Vec2 Apply(Vec2 p) const { return col0 * p.x + col1 * p.y + t; }
    Vec2 ApplyVector(Vec2 v) const { return col0 * v.x + col1 * v.y; }
    // The angle of the x axis in radians: what the physics body's angle follows.
    float Angle() const { return std::atan2(col0.y, col0.x); }
    float Determinant() const { return col0.x * col1.y - col1.x * col0.y; }
    // this after `inner`.
    Affine2 operator*(const Affine2& inner) const {
        return {ApplyVector(inner.col0), ApplyVector(inner.col1), Apply(inner.t)};
    }
    // Inverse of a rigid pose (rotation + translation only).
    Affine2 InversePose() const {
        // Transpose of the rotation; -R^T t.
        Affine2 r{{col0.x, col1.x}, {col0.y, col1.y}, {}};
        r.t = -r.ApplyVector(t);
        return r;
    }
    bool operator==(const Affine2&) const = default;
};

} // namespace tf
