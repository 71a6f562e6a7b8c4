#pragma once
// DirectedAction: one leg of a distant plane's course: for timeLength seconds the plane moves against
// `velocity` and shrinks by `shrinkSpeed` (both per second).
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

struct DirectedAction {
    float timeLength = 0; // seconds
    Vec3 shrinkSpeed;     // scale lost per second
    Vec3 velocity;        // world units per second, subtracted from the position

    void VisitFields(FieldVisitor& v) {
        v("timeLength", timeLength, ranges::kSeconds);
        v("shrinkSpeed", shrinkSpeed, ranges::kMotion);
        v("velocity", velocity, ranges::kMotion);
    }
};

} // namespace tf::game
