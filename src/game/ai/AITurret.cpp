/*
 * Names the fields of a turret action for the field visitor.
 */
#include "game/ai/AITurret.h"

#include "game/turrets/TurretUnit.h"

namespace tf::game {

void AITurret::VisitFields(FieldVisitor& v) {
    v("spot", spot);
    v("turret", turret);
    v("action", action);
}

} // namespace tf::game
