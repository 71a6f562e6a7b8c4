/*
 * Exposes one age's event list to field visitors as "events".
 */
#include "game/rules/ai/AIAge.h"

namespace tf::game {

void AIAge::VisitFields(FieldVisitor& v) {
    v("events", events);
}

} // namespace tf::game
