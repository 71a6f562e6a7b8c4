#pragma once
// DirectedAction: one leg of a distant plane's course: for timeLength seconds the plane moves against
// `velocity` and shrinks by `shrinkSpeed` (both per second).
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace tf::game {

struct DirectedAction {
    float timeLength = 0; // seconds
    Vec3 shrinkSpeed;     // scale lost per second
    Vec3 velocity;        // world units per second, subtracted from the position

    void VisitFields(FieldVisitor& v) {
        v("timeLength", timeLength);
        v("shrinkSpeed", shrinkSpeed);
        v("velocity", velocity);
    }
};

} // namespace tf::game
