#pragma once
// AIUnit: one entry of a script event's unit mix: a unit type (the concrete unit is the one of that type in
// the spawning age) and its probability weight. The weights of one event are read cumulatively.
#include "engine/core/FieldVisitor.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

struct AIUnit {
    GlobalVariables::UnitType unitType = GlobalVariables::UnitType::Infantry;
    float ratio = 0; // probability weight; the weights of one event are meant to add up to 1

    void VisitFields(FieldVisitor& v);
};

} // namespace tf::game
