/*
 * Names a unit mix entry's fields and refuses negative weights.
 */
#include "game/rules/ai/AIUnit.h"

namespace tf::game {

void AIUnit::VisitFields(FieldVisitor& v) {
    v("unitType", unitType);
    v("ratio", ratio, Range::From(0).Says("a weight from 0"));
}

} // namespace tf::game
