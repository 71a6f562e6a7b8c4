#pragma once
// What the EventSystem tells pointer and drag handlers about the pointer (tf::Input's mouse, or the first
// touch). Positions are screen pixels from the bottom-left, y up.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tf {

class GameObject;

struct PointerData {
    Vec2 position;                 // now
    Vec2 delta;                    // since the previous frame
    Vec2 pressPosition;            // where the press began
    Vec2 scrollDelta;              // wheel this frame (OnScroll)
    bool pressed = false;          // the pointer is down
    bool dragging = false;         // a drag began (moved beyond the threshold)
    bool eligibleForClick = false; // down and not moved beyond the threshold
    // A drag handler may clear this in OnInitializePotentialDrag to start dragging at the first movement.
    bool useDragThreshold = true;
    Ref<GameObject> hit;          // the topmost raycast target under the pointer (none over nothing)
    Ref<GameObject> pointerPress; // the object handling the press (none once a drag took it over)
    Ref<GameObject> pointerDrag;  // the object handling the drag
    Ref<GameObject> pointerEnter; // the object the pointer is over (enter/exit)
};

} // namespace tf
