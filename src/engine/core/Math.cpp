/*
 * Implements the rotation, colour and matrix operations too long for the header. Quaternions are
 * built from axis angles, and both TRS and EulerAngles expand them into the same rotation matrix
 * terms. Products apply their right-hand operand first, for quaternions and matrices alike.
 * Rotating a vector and TRS expect unit quaternions, while EulerAngles normalizes its own copy.
 */
#include "engine/core/Math.h"

#include <cstdlib>
#include <cstring>

namespace tf {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    // A quaternion stores half the angle: 90 degrees about Z gives about (0, 0, 0.707, 0.707).
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    // Applied to a vector: first Z, then X, then Y  =>  q = qy * qx * qz.
    Quat qx = AngleAxis(xDeg, {1, 0, 0});
    Quat qy = AngleAxis(yDeg, {0, 1, 0});
    Quat qz = AngleAxis(zDeg, {0, 0, 1});
    return (qy * qx * qz).Normalized();
}

// The order matters: a * b rotates by b first, then by a.
Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Computes v + 2w(u x v) + 2u x (u x v), which avoids building a matrix and holds for unit
// quaternions. With 90 degrees about Z, (1, 0, 0) gives t = (0, 1.414, 0) and ends at (0, 1, 0).
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.f;
    return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // A length near zero has no direction to keep, so the result is the identity instead of a
    // division by almost nothing.
    if (l < 1e-12f) return {};
    return {x / l, y / l, z / l, w / l};
}

float Repeat360(float d) {
    // fmod keeps the sign of its input: -90 stays -90 and the next line lifts it to 270.
    float r = std::fmod(d, 360.f);
    if (r < 0) r += 360.f;
    // Adding 360 to a tiny negative value can round to exactly 360, which must not be returned.
    if (r >= 360.f) r -= 360.f;
    // Snap tiny float noise so 359.99998 reads as 0 and -0.00001 as 0.
    if (std::fabs(r - 360.f) < 1e-3f || std::fabs(r) < 1e-3f) r = 0.f;
    return r;
}

Vec3 Quat::EulerAngles() const {
    // R = Ry * Rx * Rz (Z applied first). Row-major elements of R:
    //   m12 = -sin(x), m02 / m22 = tan(y), m10 / m11 = tan(z).
    Quat q = Normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    float m00 = 1 - 2 * (yy + zz), m02 = 2 * (xz + wy);
    float m10 = 2 * (xy + wz), m11 = 1 - 2 * (xx + zz), m12 = 2 * (yz - wx);
    float m20 = 2 * (xz - wy), m22 = 1 - 2 * (xx + yy);
    // Rounding can push the value slightly past 1, where asin would return NaN.
    float sx = Clamp(-m12, -1.f, 1.f);
    float ex = std::asin(sx), ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else { // gimbal lock: fold Z into Y
        // Near x = 90 or -90 the terms used above all shrink towards zero and their ratios turn to
        // noise. Y and Z then turn about the same axis, so Y takes the whole turn: (90, 30, 10)
        // reads back as about (90, 20, 0).
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {Repeat360(ex * kRad2Deg), Repeat360(ey * kRad2Deg), Repeat360(ez * kRad2Deg)};
}

// out is written only on success, so a failed parse leaves the caller's colour alone.
bool Color::FromHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        char buf[3] = {text[1 + 2 * i], text[2 + 2 * i], 0};
        char* end = nullptr;
        long x = std::strtol(buf, &end, 16);
        // Both characters must be consumed: for "1G" strtol stops after the first.
        if (end != buf + 2) return false;
        v[i] = static_cast<unsigned>(x);
    }
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
}

// Scales, then rotates, then translates. The first three columns are the rotated axes, each
// multiplied by its own scale factor.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.m[0] = (1 - 2 * (yy + zz)) * s.x;
    r.m[1] = (2 * (xy + wz)) * s.x;
    r.m[2] = (2 * (xz - wy)) * s.x;
    r.m[3] = 0;
    r.m[4] = (2 * (xy - wz)) * s.y;
    r.m[5] = (1 - 2 * (xx + zz)) * s.y;
    r.m[6] = (2 * (yz + wx)) * s.y;
    r.m[7] = 0;
    r.m[8] = (2 * (xz + wy)) * s.z;
    r.m[9] = (2 * (yz - wx)) * s.z;
    r.m[10] = (1 - 2 * (xx + yy)) * s.z;
    r.m[11] = 0;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    r.m[15] = 1;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += m[k * 4 + rr] * o.m[c * 4 + k];
            r.m[c * 4 + rr] = s;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, as suits directions and offsets; MultiplyPoint adds it.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::InverseAffine() const {
    // General 3x3 inverse of the linear part, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Mat4 r;
    // A matrix flattened by a zero scale has no inverse; the caller gets the identity and no error
    // signal.
    if (std::fabs(det) < 1e-20f) return r;
    float inv = 1.f / det;
    r.m[0] = A * inv;
    r.m[1] = B * inv;
    r.m[2] = C * inv;
    r.m[4] = -(b * i - c * h) * inv;
    r.m[5] = (a * i - c * g) * inv;
    r.m[6] = -(a * h - b * g) * inv;
    r.m[8] = (b * f - c * e) * inv;
    r.m[9] = -(a * f - c * d) * inv;
    r.m[10] = (a * e - b * d) * inv;
    // The inverse must undo the translation after the linear part: scale 2 with x offset 10
    // inverts to scale 0.5 with offset -5.
    Vec3 t = r.MultiplyVector({m[12], m[13], m[14]});
    r.m[12] = -t.x;
    r.m[13] = -t.y;
    r.m[14] = -t.z;
    return r;
}

} // namespace tf
