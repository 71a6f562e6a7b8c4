/*
 * Computes a UI rectangle from its anchors, pivot and sizeDelta, and writes the matching local
 * position to the Transform. rect() stores nothing: it works out the size afresh by asking the
 * parent for its own, up to the layout root. The setters change fields and then call ApplyLayout,
 * which carries the placement down the hierarchy. Code that writes the public fields directly has
 * to call ApplyLayout afterwards, or the transforms keep their old positions.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace tf {

TF_DEFINE_COMPONENT(RectTransform)

void RectTransform::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("anchorMin", anchorMin, ranges::kAnchor);
    v("anchorMax", anchorMax, ranges::kAnchor);
    v("pivot", pivot, ranges::kAnchor);
    v("anchoredPosition", anchoredPosition, ranges::kCoordinate);
    v("sizeDelta", sizeDelta, ranges::kCoordinate);
}

void RectTransform::SetAnchorMin(Vec2 a) {
    anchorMin = a;
    ApplyLayout();
}
void RectTransform::SetAnchorMax(Vec2 a) {
    anchorMax = a;
    ApplyLayout();
}
// Stores both anchors before the single layout pass, so children are never placed against a
// half-changed rectangle.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    ApplyLayout();
}
void RectTransform::SetPivot(Vec2 p) {
    pivot = p;
    ApplyLayout();
}
void RectTransform::SetAnchoredPosition(Vec2 p) {
    anchoredPosition = p;
    ApplyLayout();
}
void RectTransform::SetSizeDelta(Vec2 s) {
    sizeDelta = s;
    ApplyLayout();
}

// Looks at the direct parent only. A parent object without a RectTransform makes this rectangle a
// layout root, even if one exists higher up.
RectTransform* RectTransform::ParentRect() const {
    if (!HasGameObject()) return nullptr;
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return HasGameObject() ? GetComponentInParent<Canvas>() : nullptr;
}

// Under a parent 400 wide, anchors 0 to 1 with sizeDelta -20 give a width of 380, and a centred
// pivot puts the left edge at -190. For a root, sizeDelta is the size itself.
FloatRect RectTransform::rect() const {
    float w = sizeDelta.x, h = sizeDelta.y;
    if (const RectTransform* parent = ParentRect()) {
        Vec2 ps = parent->size();
        w += ps.x * (anchorMax.x - anchorMin.x);
        h += ps.y * (anchorMax.y - anchorMin.y);
    }
    return {-pivot.x * w, -pivot.y * h, w, h};
}

// The inverse of rect() for one axis: a size of 250 under a parent 400 wide with an anchor span of
// 0.5 stores a sizeDelta of 50.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    float parentSize = 0;
    if (const RectTransform* parent = ParentRect()) parentSize = i == 0 ? parent->size().x : parent->size().y;
    float span = i == 0 ? anchorMax.x - anchorMin.x : anchorMax.y - anchorMin.y;
    (i == 0 ? sizeDelta.x : sizeDelta.y) = size - parentSize * span;
    ApplyLayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const bool vertical = edge == RectEdge::Top || edge == RectEdge::Bottom;
    const bool farEdge = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = farEdge ? 1.f : 0.f;
    // These references select the fields of one axis, so the other axis keeps its anchors, size
    // and position.
    float& aMin = vertical ? anchorMin.y : anchorMin.x;
    float& aMax = vertical ? anchorMax.y : anchorMax.x;
    float& sd = vertical ? sizeDelta.y : sizeDelta.x;
    float& pos = vertical ? anchoredPosition.y : anchoredPosition.x;
    const float pv = vertical ? pivot.y : pivot.x;
    aMin = aMax = anchor;
    sd = size;
    // Inset 10, size 100 and a centred pivot give 60 from a left or bottom edge and -60 from a
    // right or top one, since the offset must point inward.
    pos = farEdge ? -inset - size * (1.f - pv) : inset + size * pv;
    ApplyLayout();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    FloatRect r = rect();
    Mat4 m = transform().LocalToWorld();
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.h, 0}),
            m.MultiplyPoint({r.x + r.w, r.y + r.h, 0}), m.MultiplyPoint({r.x + r.w, r.y, 0})};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    // Project along z: solve the 2D part of the local-to-world matrix (UI lies in its own xy plane).
    Mat4 m = transform().LocalToWorld();
    const float a = m.m[0], b = m.m[1], c = m.m[4], d = m.m[5];
    const float det = a * d - b * c;
    // A near-zero determinant means the rectangle is flattened in this projection, for example by
    // a zero scale, and dividing by it would be meaningless.
    if (std::fabs(det) < 1e-12f) return false;
    const float px = world.x - m.m[12], py = world.y - m.m[13];
    const float lx = (d * px - c * py) / det, ly = (-b * px + a * py) / det;
    FloatRect r = rect();
    return lx >= r.x && lx <= r.x + r.w && ly >= r.y && ly <= r.y + r.h;
}

// local is written only on success; on false the caller's value stays as it was.
bool RectTransform::ScreenToLocalPoint(Vec2 screen, Vec2& local) const {
    const Canvas* canvas = GetCanvas();
    Vec2 world;
    if (!canvas || !canvas->ScreenToWorld(screen, world)) return false;
    Mat4 m = transform().LocalToWorld();
    const float a = m.m[0], b = m.m[1], c = m.m[4], d = m.m[5];
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    const float px = world.x - m.m[12], py = world.y - m.m[13];
    local = {(d * px - c * py) / det, (-b * px + a * py) / det};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    if (!ScreenToLocalPoint(screen, local)) return false;
    FloatRect r = rect();
    return local.x >= r.x && local.x <= r.x + r.w && local.y >= r.y && local.y <= r.y + r.h;
}

void RectTransform::ApplySelf() {
    const RectTransform* parent = ParentRect();
    if (!parent) return; // a layout root: its owner (the canvas) places it
    FloatRect pr = parent->rect();
    const float refMinX = pr.x + pr.w * anchorMin.x, refMaxX = pr.x + pr.w * anchorMax.x;
    const float refMinY = pr.y + pr.h * anchorMin.y, refMaxY = pr.y + pr.h * anchorMax.y;
    Vec3 p = transform().localPosition();
    // The pivot also picks the reference point between the anchors: with anchors 0 and 1 and a
    // pivot of 0.25, it lies a quarter of the way across the parent. z is left untouched.
    p.x = Lerp(refMinX, refMaxX, pivot.x) + anchoredPosition.x;
    p.y = Lerp(refMinY, refMaxY, pivot.y) + anchoredPosition.y;
    transform().SetLocalPosition(p);
}

void RectTransform::SetParentKeepingRect(Transform* newParent) {
    // The rectangle is in its own local space, and SetParent keeps the world scale: its size stays.
    const Vec2 keep = size();
    transform().SetParent(newParent, true);
    const RectTransform* parent = ParentRect();
    if (!parent) return;
    // Collapsing the anchors makes the span zero, so the kept size can go straight into sizeDelta.
    anchorMin = anchorMax = {0.5f, 0.5f};
    sizeDelta = keep;
    const FloatRect pr = parent->rect();
    const Vec3 p = transform().localPosition(); // the kept place, in the new parent's space
    // Measured from the new parent's centre, where both anchors now sit, so ApplySelf arrives back
    // at p.
    anchoredPosition = {p.x - (pr.x + pr.w * 0.5f), p.y - (pr.y + pr.h * 0.5f)};
    ApplyLayout();
}

// The descent stops at a child without a RectTransform, as rectangles below it are roots to
// ParentRect. Without a game object, the setters just store their values.
void RectTransform::ApplyLayout() {
    if (!HasGameObject()) return;
    ApplySelf();
    for (Transform* child : transform().Children())
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->ApplyLayout();
}

} // namespace tf
