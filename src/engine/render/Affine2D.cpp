/*
 * Builds and combines 2D transforms by filling the matrix columns directly: (a, b) is where the x
 * axis goes, (c, d) the y axis.
 */
#include "engine/render/Affine2D.h"

#include <cmath>
#include <numbers>

namespace tf {

Affine2D Affine2D::Translation(Vec2 t) {
    Affine2D m;
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

Affine2D Affine2D::Rotation(float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    Affine2D m;
    m.a = cs;
    m.b = sn;
    m.c = -sn;
    m.d = cs;
    return m;
}

Affine2D Affine2D::Scale(Vec2 s) {
    Affine2D m;
    m.a = s.x;
    m.d = s.y;
    return m;
}

// Scaling the rotation's columns equals Translation * Rotation * Scale. With position (10, 0), 90
// degrees and scale (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Affine2D Affine2D::TRS(Vec2 position, float degrees, Vec2 scale) {
    Affine2D m = Rotation(degrees);
    m.a *= scale.x;
    m.b *= scale.x;
    m.c *= scale.y;
    m.d *= scale.y;
    m.tx = position.x;
    m.ty = position.y;
    return m;
}

Affine2D Affine2D::operator*(const Affine2D& r) const {
    Affine2D m;
    m.a = a * r.a + c * r.b;
    m.b = b * r.a + d * r.b;
    m.c = a * r.c + c * r.d;
    m.d = b * r.c + d * r.d;
    m.tx = a * r.tx + c * r.ty + tx;
    m.ty = b * r.tx + d * r.ty + ty;
    return m;
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    if (det == 0.0f || !std::isfinite(det)) return Identity();
    const float inv = 1.0f / det;
    Affine2D m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // The translation is undone through the inverted a to d, so those must be set first.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

} // namespace tf
