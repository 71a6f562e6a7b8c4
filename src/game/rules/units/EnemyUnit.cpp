/*
 * Registers the EnemyUnit component and adds no logic to it.
 */
#include "game/rules/units/EnemyUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(EnemyUnit)

} // namespace tf::game
