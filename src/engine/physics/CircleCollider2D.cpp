/*
 * Supplies a circle as collider geometry and exposes its radius to field visitors.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/FieldRanges.h"
#include <algorithm>

namespace tf {

TF_DEFINE_COMPONENT(CircleCollider2D)

void CircleCollider2D::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("radius", radius, ranges::kColliderSize);
}

bool CircleCollider2D::ComputeGeometry(const Affine2& m, ColliderGeometry& out) const {
    if (!(radius >= 0)) return false;
    out.kind = ColliderGeometry::Kind::Circle;
    out.centre = m.Apply(offset);
    // The column lengths are the axis scales: radius 0.5 under scale (2, 3) becomes 1.5.
    out.radius = radius * std::max(m.col0.Length(), m.col1.Length());
    return true;
}

} // namespace tf
