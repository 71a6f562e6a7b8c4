/*
 * Names an AI turret action's data fields and limits its spot to the tower range.
 */
#include "game/rules/ai/AITurret.h"

#include "game/rules/core/DataRanges.h"
#include "game/rules/turrets/TurretUnit.h"

namespace tf::game {

void AITurret::VisitFields(FieldVisitor& v) {
    v("spot", spot, ranges::kTowerSpot);
    v("turret", turret);
    v("action", action);
}

} // namespace tf::game
