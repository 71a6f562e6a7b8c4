/*
 * Turns a size and an offset into a four-corner polygon, mapping each corner separately so that
 * scale, rotation and mirroring all carry through.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/core/FieldRanges.h"

namespace tf {

TF_DEFINE_COMPONENT(BoxCollider2D)

void BoxCollider2D::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("size", size, ranges::kColliderSize);
}

bool BoxCollider2D::ComputeGeometry(const Affine2& m, ColliderGeometry& out) const {
    // Written as a negated test so that NaN fails too; a size of 0 passes.
    if (!(size.x >= 0 && size.y >= 0)) return false;
    Vec2 h = size * 0.5f;
    out.kind = ColliderGeometry::Kind::Polygon;
    out.count = 4;
    out.points[0] = m.Apply(offset + Vec2{-h.x, -h.y});
    out.points[1] = m.Apply(offset + Vec2{h.x, -h.y});
    out.points[2] = m.Apply(offset + Vec2{h.x, h.y});
    out.points[3] = m.Apply(offset + Vec2{-h.x, h.y});
    return true;
}

} // namespace tf
