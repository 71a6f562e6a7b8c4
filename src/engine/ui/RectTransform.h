#pragma once
// RectTransform: the layout rectangle of a UI object, next to its Transform. The rectangle is placed against
// the parent's rectangle by anchors (0-1 of the parent's size; anchorMin == anchorMax pins a point, different
// values stretch), a pivot (0-1 of its own size; the object's local position sits on it), the offset of the
// pivot from the anchor point (anchoredPosition) and the size beyond the anchors' span (sizeDelta). All in
// UI units of the parent's space, y up. Rotation and scale stay on the Transform; the local x/y position is
// owned by this component and rewritten whenever the layout is applied.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/FloatRect.h"

#include <array>

namespace tf {

class Canvas;

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

} // namespace tf

TF_ENUM_NAMES(tf::RectAxis, {"Horizontal", 0}, {"Vertical", 1})
TF_ENUM_NAMES(tf::RectEdge, {"Left", 0}, {"Right", 1}, {"Top", 2}, {"Bottom", 3})

namespace tf {

class RectTransform : public Component {
    TF_COMPONENT(RectTransform, Component)
public:
    Vec2 anchorMin{0.5f, 0.5f};   // lower-left anchor, 0-1 of the parent rectangle
    Vec2 anchorMax{0.5f, 0.5f};   // upper-right anchor
    Vec2 pivot{0.5f, 0.5f};       // 0-1 of this rectangle; the local position sits here
    Vec2 anchoredPosition{};      // pivot offset from the anchor reference point, UI units
    Vec2 sizeDelta{100.f, 100.f}; // size minus the anchors' span of the parent, UI units

    void VisitFields(FieldVisitor& v) override;
    void Awake() override { ApplyLayout(); }

    // Setters apply the layout to this object and its children at once.
    void SetAnchorMin(Vec2 a);
    void SetAnchorMax(Vec2 a);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 p);
    void SetAnchoredPosition(Vec2 p);
    void SetSizeDelta(Vec2 s);

    // The rectangle in local space (the pivot at the origin): x, y = lower-left corner, w x h the size.
    FloatRect rect() const;
    Vec2 size() const {
        FloatRect r = rect();
        return {r.w, r.h};
    }
    // Sets the size along an axis, keeping the anchors (sizeDelta absorbs the anchors' span).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Pins the rectangle to one parent edge: anchors on that edge, `inset` UI units from it, `size` long
    // along the edge's axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // Corners in world space (a screen canvas' world is screen pixels, y up): lower-left, upper-left,
    // upper-right, lower-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    // Whether a world point (z ignored) falls inside the rectangle, rotation and scale included.
    bool ContainsWorldPoint(Vec2 world) const;
    // Whether a screen point (pixels, y up) falls inside, through this object's canvas (its camera for a
    // world canvas). False without a canvas.
    bool ContainsScreenPoint(Vec2 screen) const;
    // A screen point in this rectangle's local space; false without a canvas.
    bool ScreenToLocalPoint(Vec2 screen, Vec2& local) const;

    // Moves this rectangle under `newParent` keeping its place and size on screen. Its anchors become one
    // point (the new parent's centre), so a rectangle stretched over its old parent does not take the new
    // parent's size (a stretched label moved up the hierarchy would otherwise cover the whole screen and
    // draw at its edge).
    void SetParentKeepingRect(Transform* newParent);

    // The parent's RectTransform, or null for a layout root (a canvas).
    RectTransform* ParentRect() const;
    // The canvas this rectangle belongs to (nearest in the parent chain), or null.
    Canvas* GetCanvas() const;

    // Writes the local position from the anchors and the parent's rectangle, here and down the hierarchy.
    void ApplyLayout();

private:
    void ApplySelf();
};

} // namespace tf
