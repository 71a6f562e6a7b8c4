/*
 * Holds just the component definition, as the type has no methods.
 */
#include "game/rules/units/TurretStore.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurretStore)

} // namespace tf::game
