#pragma once
// The shape of a collider in the frame of the physics body that carries it: a circle or a convex polygon of
// up to 8 points. Colliders compute it from their fields and placement; the physics world turns it into
// Box2D.
#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace tf {

struct ColliderGeometry {
    static constexpr int kMaxPoints = 8;
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    Vec2 centre{};    // circle centre
    float radius = 0; // circle radius
    int count = 0;    // polygon point count
    std::array<Vec2, kMaxPoints> points{};

    // Same shape within `eps` (used to skip rewriting unchanged shapes every step).
    bool Near(const ColliderGeometry& o, float eps) const {
        if (kind != o.kind) return false;
        auto near = [eps](Vec2 a, Vec2 b) {
            return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
        };
        if (kind == Kind::Circle) return near(centre, o.centre) && std::fabs(radius - o.radius) <= eps;
        if (count != o.count) return false;
        for (int i = 0; i < count; ++i)
            if (!near(points[static_cast<size_t>(i)], o.points[static_cast<size_t>(i)])) return false;
        return true;
    }
};

} // namespace tf
