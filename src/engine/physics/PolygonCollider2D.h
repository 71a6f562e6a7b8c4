#pragma once
// A convex polygon of 3 to 8 points (any winding), moved by the collider offset, in the object's local space.
// Concave outlines or more points are refused: loading from data raises a DataError; a polygon set in code
// that breaks the rule logs an error and gets no shape.
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace tf {

class PolygonCollider2D : public Collider2D {
    TF_COMPONENT(PolygonCollider2D, Collider2D)
public:
    std::vector<Vec2> points; // local units

    void VisitFields(FieldVisitor& v) override;
    bool ComputeGeometry(const Affine2& objectToBody, ColliderGeometry& out) const override;
    // Empty if `pts` is a usable polygon, else what is wrong with it.
    static std::string CheckPoints(const std::vector<Vec2>& pts);
};

} // namespace tf
