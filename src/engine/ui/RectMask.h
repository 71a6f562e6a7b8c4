#pragma once
// RectMask: clips everything drawn under its object (its own graphics included) to its rectangle, as seen on
// screen (the rectangle's bounding box when the object is turned). Nested masks intersect. Clipped-away
// parts are no pointer targets either. A scroll view's viewport clips its content the same way without one.
#include "engine/core/Component.h"

namespace tf {

class RectMask : public Component {
    TF_COMPONENT(RectMask, Component)
};

} // namespace tf
