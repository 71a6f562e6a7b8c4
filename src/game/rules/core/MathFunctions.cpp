/*
 * Converts between angles in radians and 2D vectors. At angle 0 and magnitude 5 the projectile
 * form gives (0, 5) and the turret form (5, 0).
 */
#include "game/rules/core/MathFunctions.h"

#include <cmath>

namespace tf::game {

Vec2 MathFunctions::GetVelocityAtAngle(float angle, float magnitude) {
    return {std::sin(angle) * magnitude, std::cos(angle) * magnitude};
}

float MathFunctions::GetAngle(Vec3 perspective, Vec3 target) {
    return std::atan2(target.y - perspective.y, target.x - perspective.x);
}

Vec2 MathFunctions::GetVelocityAtAngleForTurrets(float angle, float magnitude) {
    return {std::cos(angle) * magnitude, std::sin(angle) * magnitude};
}

} // namespace tf::game
