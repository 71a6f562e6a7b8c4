#pragma once
// ScrollRect: a horizontal scroll view. Dragging moves `content` (a RectTransform under the viewport)
// left and right inside `viewport` (none: this object's rectangle), clamped at both ends, no elastic edges.
// normalizedPosition is 0 with the content's left edge on the viewport's left edge and 1 with its right
// edge on the viewport's right edge (0 when the content is not wider than the viewport). Every change,
// from a drag, the wheel or code, is reported to onValueChanged (bindings get the position when they have no
// "arg") and to `valueChanged`. Inertia is off by default so code scrolling the view is never fought by a
// leftover fling. The drag handlers are virtual: a subclass (a full-screen battlefield scroll overlay)
// overrides them and receives the pointer data; call Super to keep the scrolling.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBinding.h"

namespace tf {

class RectTransform;

class ScrollRect : public Component, public DragHandler {
    TF_COMPONENT(ScrollRect, Component)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // none: this object's RectTransform
    float dragThreshold = 10.f;  // screen pixels the pointer moves before a drag begins
    bool inertia = false;
    float decelerationRate = 0.135f; // inertia: fraction of the speed left after one second
    float scrollSensitivity = 20.f;  // UI units per wheel step
    std::vector<UiBinding> onValueChanged;
    Event<float> valueChanged;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<ScrollRect>& t);
    void LateUpdate() override;

    float NormalizedPosition() const;
    // Moves the content to a position (clamped to 0-1) and reports it, also when code calls it.
    void SetNormalizedPosition(float position);
    // Stops an inertia movement.
    void StopMovement() { velocity_ = 0.f; }
    float Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerData& data) override;
    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;
    void OnScroll(PointerData& data) override;
    float DragThresholdPixels() const override { return dragThreshold; }

protected:
    RectTransform* Viewport() const;
    // How far the content can move (content width - viewport width, UI units of the viewport; 0 or less:
    // it cannot) and where its left edge is relative to the viewport's left edge.
    bool Extent(float& scrollable, float& offset) const;
    // Moves the content so its left edge sits `offset` from the viewport's left edge (clamped); reports a
    // change.
    void SetContentOffset(float offset);

private:
    bool dragging_ = false;
    float dragStartOffset_ = 0.f;
    Vec2 dragStartLocal_;
    float velocity_ = 0.f; // UI units of the viewport per second (inertia)
    float lastOffset_ = 0.f;
};

} // namespace tf
