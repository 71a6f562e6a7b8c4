#include "game/rules/ai/AIUnit.h"

namespace tf::game {

void AIUnit::VisitFields(FieldVisitor& v) {
    v("unitType", unitType);
    v("ratio", ratio);
}

} // namespace tf::game
