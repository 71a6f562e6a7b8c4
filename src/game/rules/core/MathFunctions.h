#pragma once
// Angle and velocity formulas of projectiles and turrets (angles in radians). Two conventions on purpose:
// projectiles measure from the vertical axis (sine first), turrets from the horizontal axis (cosine first).
#include "engine/core/Math.h"

namespace tf::game {

class MathFunctions {
public:
    MathFunctions() = delete;
    static Vec2 GetVelocityAtAngle(float angle, float magnitude);
    static Vec2 GetVelocityAtAngle(float angle) { return GetVelocityAtAngle(angle, 1.0f); }
    static Vec2 GetVelocityAtAngle(float angle, int magnitude) {
        return GetVelocityAtAngle(angle, static_cast<float>(magnitude));
    }
    // atan2 of the difference: the angle from the positive horizontal axis, in -pi..pi.
    static float GetAngle(Vec3 perspective, Vec3 target);
    static Vec2 GetVelocityAtAngleForTurrets(float angle, float magnitude);
};

} // namespace tf::game
