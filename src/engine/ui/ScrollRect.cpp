/*
 * Reduces horizontal scrolling to two numbers, the scrollable width and the content's current
 * offset, which Extent measures afresh on each call. Dragging, the wheel, inertia and calls from
 * code each turn their input into a wanted offset and hand it to SetContentOffset, which clamps
 * it, moves the content and reports a change. OnBeginDrag stores the starting point that OnDrag
 * works from, and the speed OnDrag measures is what LateUpdate uses up once the drag has ended.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/FieldRanges.h"
#include <cmath>

namespace tf {

TF_DEFINE_COMPONENT(ScrollRect)

void ScrollRect::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("content", content);
    v("viewport", viewport);
    v("dragThreshold", dragThreshold, ranges::kExtent);
    v("inertia", inertia);
    v("decelerationRate", decelerationRate);
    v("scrollSensitivity", scrollSensitivity, ranges::kExtent);
    v("onValueChanged", onValueChanged);
}

void ScrollRect::DeclareOperations(OpTable<ScrollRect>& t) {
    t.Add("SetNormalizedPosition", &ScrollRect::SetNormalizedPosition);
    t.Add("StopMovement", &ScrollRect::StopMovement);
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return HasGameObject() ? GetComponent<RectTransform>() : nullptr;
}

// Measures in the viewport's local space, so both widths share one unit whatever the scales above
// them. With a viewport at x -100 and width 200, and content corners from -150 to 250, scrollable
// is 200 and offset is 50, a normalized position of 0.25.
bool ScrollRect::Extent(float& scrollable, float& offset) const {
    RectTransform* vp = Viewport();
    RectTransform* c = content.Get();
    if (!vp || !c) return false;
    const FloatRect vr = vp->rect();
    const Mat4 toViewport = vp->transform().WorldToLocal();
    float minX = 1e30f, maxX = -1e30f;
    for (const Vec3& corner : c->GetWorldCorners()) {
        const float x = toViewport.MultiplyPoint(corner).x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    scrollable = (maxX - minX) - vr.w;
    offset = vr.x - minX;
    return true;
}

float ScrollRect::NormalizedPosition() const {
    float scrollable = 0, offset = 0;
    if (!Extent(scrollable, offset) || scrollable <= 1e-4f) return 0.f;
    return Clamp01(offset / scrollable);
}

void ScrollRect::SetContentOffset(float wanted) {
    float scrollable = 0, offset = 0;
    RectTransform* c = content.Get();
    if (!Extent(scrollable, offset) || !c) return;
    const float before = NormalizedPosition();
    // Content that is not wider than the viewport gets offset 0, which puts the two left edges
    // together.
    wanted = scrollable > 0 ? Clamp(wanted, 0.f, scrollable) : 0.f;
    const float dx = offset - wanted; // viewport units the content moves right
    if (std::fabs(dx) > 1e-6f) {
        Vec3 world = Viewport()->transform().LocalToWorld().MultiplyVector({dx, 0.f, 0.f});
        Vec3 local = world;
        // The shift is a displacement, so it goes through MultiplyVector: from viewport space to
        // world space, then into the parent's space, where the anchored position is changed.
        if (Transform* parent = c->transform().parent()) local = parent->WorldToLocal().MultiplyVector(world);
        c->SetAnchoredPosition(c->anchoredPosition + Vec2{local.x, local.y});
    }
    const float position = NormalizedPosition();
    // The comparison uses the normalized position, so moving content that cannot scroll raises
    // nothing: it reads 0 before and after.
    if (std::fabs(position - before) > 1e-6f) {
        UiBinding::InvokeAll(onValueChanged, OpArg(position));
        valueChanged.Raise(position);
    }
}

void ScrollRect::SetNormalizedPosition(float position) {
    float scrollable = 0, offset = 0;
    if (!Extent(scrollable, offset)) return;
    velocity_ = 0.f;
    SetContentOffset(Clamp01(position) * std::max(0.f, scrollable));
}

void ScrollRect::OnInitializePotentialDrag(PointerData&) {
    velocity_ = 0.f;
}

void ScrollRect::OnBeginDrag(PointerData& data) {
    RectTransform* vp = Viewport();
    float scrollable = 0;
    // The last two tests also fill in the drag's starting values, so dragging_ is set only once
    // both are known.
    if (!vp || !IsActiveAndEnabled() || !CanvasGroup::AllowsInteraction(gameObject()) ||
        !Extent(scrollable, dragStartOffset_) || !vp->ScreenToLocalPoint(data.position, dragStartLocal_))
        return;
    dragging_ = true;
    lastOffset_ = dragStartOffset_;
}

void ScrollRect::OnDrag(PointerData& data) {
    if (!dragging_) return;
    Vec2 local;
    if (!Viewport()->ScreenToLocalPoint(data.position, local)) return;
    // Working from the start of the drag, not the previous event, keeps clamped movement from
    // adding up. From offset 50, a pointer going from x 10 to 40 asks for 20, so the content
    // follows it to the right.
    SetContentOffset(dragStartOffset_ - (local.x - dragStartLocal_.x));
    float scrollable = 0, offset = 0;
    // Reads the offset back after clamping, so pushing against an end gives a speed of 0.
    if (Extent(scrollable, offset)) {
        const float dt = Time::UnscaledDeltaTime();
        if (dt > 0) velocity_ = (offset - lastOffset_) / dt;
        lastOffset_ = offset;
    }
}

void ScrollRect::OnEndDrag(PointerData&) {
    dragging_ = false;
    if (!inertia) velocity_ = 0.f;
}

void ScrollRect::OnScroll(PointerData& data) {
    if (!IsActiveAndEnabled() || !CanvasGroup::AllowsInteraction(gameObject())) return;
    float scrollable = 0, offset = 0;
    if (!Extent(scrollable, offset)) return;
    // Horizontal wheel movement wins; otherwise the vertical one is negated, so a y of -1 adds one
    // step to the offset.
    const float steps = data.scrollDelta.x != 0 ? data.scrollDelta.x : -data.scrollDelta.y;
    velocity_ = 0.f;
    SetContentOffset(offset + steps * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
    if (dragging_ || !inertia || std::fabs(velocity_) < 1.f) {
        if (!dragging_ && !inertia) velocity_ = 0.f;
        return;
    }
    float scrollable = 0, offset = 0;
    if (!Extent(scrollable, offset)) return;
    const float dt = Time::UnscaledDeltaTime();
    const float wanted = offset + velocity_ * dt;
    // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, two
    // half-second frames each keep about 0.367, together 0.135.
    velocity_ *= std::pow(decelerationRate, dt);
    // The speed is final before SetContentOffset runs the listeners, so one that stops the
    // movement is not overruled here.
    if (wanted <= 0.f || wanted >= scrollable) velocity_ = 0.f;
    SetContentOffset(wanted);
}

} // namespace tf
