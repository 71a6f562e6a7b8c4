#pragma once
// The nearest collider hit by PhysicsWorld::Raycast.
#include "engine/core/Math.h"

namespace tf {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0; // world units from the origin
    float fraction = 0; // distance / max distance
};

} // namespace tf
