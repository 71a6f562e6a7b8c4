/*
 * Connects a collider component to the physics world and answers shape questions straight from the
 * transform. Enabling registers the collider, while disabling, destroying and destruction each
 * unregister it if it is still registered. The bounds and point tests ask the derived class for
 * geometry in world space, so they work before any fixture exists.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace tf {

TF_DEFINE_COMPONENT(Collider2D)

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger(other.isTrigger), offset(other.offset), friction(other.friction),
      bounciness(other.bounciness) {}

Collider2D::~Collider2D() {
    if (physics_) physics_->Unregister(*this);
}

void Collider2D::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("isTrigger", isTrigger);
    v("offset", offset, ranges::kCoordinate);
    v("friction", friction);
    v("bounciness", bounciness);
}

// A collider that is not registered can still find its carrier through its world; templates get
// null.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (physics_) return physics_->FindCarrier(*this);
    if (!HasGameObject() || gameObject().IsTemplate()) return nullptr;
    PhysicsWorld* p = PhysicsWorld::Of(gameObject().world());
    return p ? p->FindCarrier(*this) : nullptr;
}

Affine2 Collider2D::ObjectToWorld() const {
    return Affine2::FromMat4(transform().LocalToWorld());
}

Bounds2D Collider2D::bounds() const {
    ColliderGeometry g;
    Affine2 w = ObjectToWorld();
    // An invalid shape yields an empty box at the object's position.
    if (!ComputeGeometry(w, g)) return {w.t, w.t};
    if (g.kind == ColliderGeometry::Kind::Circle)
        return {g.centre - Vec2{g.radius, g.radius}, g.centre + Vec2{g.radius, g.radius}};
    Bounds2D b{g.points[0], g.points[0]};
    for (int i = 1; i < g.count; ++i) {
        Vec2 p = g.points[static_cast<size_t>(i)];
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    ColliderGeometry g;
    if (!ComputeGeometry(ObjectToWorld(), g)) return false;
    if (g.kind == ColliderGeometry::Kind::Circle) return (p - g.centre).SqrLength() <= g.radius * g.radius;
    // Convex polygon in either winding: the point is on the same side of every edge.
    int sign = 0;
    for (int i = 0; i < g.count; ++i) {
        Vec2 a = g.points[static_cast<size_t>(i)], b = g.points[static_cast<size_t>((i + 1) % g.count)];
        // The sign tells the side: for the edge (0,0) to (1,0) and the point (0.5, 0.5), cross is
        // 0.5. A zero is skipped, so points on the outline count as inside.
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross == 0) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return true;
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* p = PhysicsWorld::Of(gameObject().world())) p->Register(*this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

void Collider2D::OnDestroy() {
    if (physics_) physics_->Unregister(*this);
}

} // namespace tf
