/*
 * Checks that a point list outlines a convex polygon and turns it into collider geometry.
 * CheckPoints is the single gate: it compares the points with their own convex hull, and both
 * loading and ComputeGeometry go through it. Loading throws on a bad list, while ComputeGeometry
 * returns false, because points is public and code can change it after loading.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"

namespace tf {

TF_DEFINE_COMPONENT(PolygonCollider2D)

namespace {
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Strict convex hull (collinear points dropped), monotone chain.
std::vector<Vec2> Hull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // The bound t stops the upper chain from popping points that belong to the finished lower
    // chain.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped.
    h.resize(k - 1);
    return h;
}
} // namespace

std::string PolygonCollider2D::CheckPoints(const std::vector<Vec2>& pts) {
    if (pts.size() < 3) return std::to_string(pts.size()) + " points";
    if (pts.size() > static_cast<size_t>(ColliderGeometry::kMaxPoints))
        return std::to_string(pts.size()) + " points";
    // Must come before Hull, since a NaN would break the ordering std::sort relies on.
    for (Vec2 p : pts)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "a point that is not a finite number";
    std::vector<Vec2> hull = Hull(pts);
    if (hull.size() < 3) return "points on one line";
    // The hull keeps corners only: a square with an extra point halfway along one side gives 4
    // against 5 and is refused.
    if (hull.size() != pts.size()) return "a concave outline or repeated points";
    return {};
}

void PolygonCollider2D::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("points", points);
    if (auto* reader = dynamic_cast<JsonReader*>(&v)) {
        std::string problem = CheckPoints(points);
        if (!problem.empty()) {
            std::string owner = HasGameObject() ? gameObject().name : std::string("?");
            throw DataError(reader->File(), owner + "#PolygonCollider2D/points",
                            "3 to 8 points forming a convex polygon", problem);
        }
    }
}

bool PolygonCollider2D::ComputeGeometry(const Affine2& m, ColliderGeometry& out) const {
    if (!CheckPoints(points).empty()) return false;
    out.kind = ColliderGeometry::Kind::Polygon;
    out.count = static_cast<int>(points.size());
    // The offset is added before m is applied, so it is transformed together with the point.
    for (size_t i = 0; i < points.size(); ++i)
        out.points[i] = m.Apply(offset + points[i]);
    return true;
}

} // namespace tf
