/*
 * Defines the AgeTurretManager component and presents its list of block templates to field
 * visitors.
 */
#include "game/rules/turrets/AgeTurretManager.h"

#include "game/rules/turrets/TowerBlock.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AgeTurretManager)

void AgeTurretManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("towers", towers);
}

} // namespace tf::game
