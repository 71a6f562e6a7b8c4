#pragma once
// AIAge: the script of one age, its events in playing order.
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/rules/ai/AIEvent.h"

namespace tf::game {

struct AIAge {
    std::vector<AIEvent> events;

    void VisitFields(FieldVisitor& v);
};

} // namespace tf::game
