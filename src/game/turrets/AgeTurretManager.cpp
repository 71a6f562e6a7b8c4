/*
 * Exposes the template list to field visitors, after the base component's own fields.
 */
#include "game/turrets/AgeTurretManager.h"

#include "game/turrets/TowerBlock.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AgeTurretManager)

void AgeTurretManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("towers", towers);
}

} // namespace tf::game
