#pragma once
// A rectangle of `size` centred on the collider offset, in the object's local space.
#include "engine/physics/Collider2D.h"

namespace tf {

class BoxCollider2D : public Collider2D {
    TF_COMPONENT(BoxCollider2D, Collider2D)
public:
    Vec2 size{1, 1}; // local units

    void VisitFields(FieldVisitor& v) override;
    bool ComputeGeometry(const Affine2& objectToBody, ColliderGeometry& out) const override;
};

} // namespace tf
