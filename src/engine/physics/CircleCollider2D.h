#pragma once
// A circle of `radius` around the collider offset. Under non-uniform scale the larger axis scale applies.
#include "engine/physics/Collider2D.h"

namespace tf {

class CircleCollider2D : public Collider2D {
    TF_COMPONENT(CircleCollider2D, Collider2D)
public:
    float radius = 0.5f; // local units

    void VisitFields(FieldVisitor& v) override;
    bool ComputeGeometry(const Affine2& objectToBody, ColliderGeometry& out) const override;
};

} // namespace tf
