#pragma once
#include "engine/core/Math.h"

namespace tf {

// A 2x3 affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Covers translation, rotation, non-uniform
// scale and mirroring (a negative scale). `A * B` applies B first, then A.
class Affine2D {
public:
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2D Identity() { return {}; }
    static Affine2D Translation(Vec2 t);
    // Counter-clockwise by `degrees` in a y-up space (clockwise on a y-down screen).
    static Affine2D Rotation(float degrees);
    static Affine2D Scale(Vec2 s);
    // Scale, then rotate, then translate: the usual object transform.
    static Affine2D TRS(Vec2 position, float degrees, Vec2 scale);

    Affine2D operator*(const Affine2D& rhs) const;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // Inverse; a singular matrix (zero scale) gives the identity.
    Affine2D Inverse() const;
};

} // namespace tf
