#pragma once
// Interfaces a UI component implements to receive pointer events from the EventSystem. The EventSystem sends
// each event to the first component along the hit object's parent chain that implements the interface, so a
// button inside a scroll view takes the clicks and the scroll view takes the drags.
namespace tf {

struct PointerData;

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(PointerData& data) {}
    virtual void OnPointerUp(PointerData& data) {}    // the press ended (also when a drag took it over)
    virtual void OnPointerClick(PointerData& data) {} // down and up on this handler, no drag in between
    virtual void OnPointerEnter(PointerData& data) {}
    virtual void OnPointerExit(PointerData& data) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // The press landed on this handler; a drag may follow.
    virtual void OnInitializePotentialDrag(PointerData& data) {}
    // The pointer moved beyond the drag threshold while pressed.
    virtual void OnBeginDrag(PointerData& data) {}
    // Each frame the pointer moved while dragging.
    virtual void OnDrag(PointerData& data) {}
    // The pointer was released after a drag.
    virtual void OnEndDrag(PointerData& data) {}
    // The wheel moved over this handler.
    virtual void OnScroll(PointerData& data) {}
    // Pixels the pointer must move before a drag begins; negative: the EventSystem's threshold.
    virtual float DragThresholdPixels() const { return -1.f; }
};

} // namespace tf
