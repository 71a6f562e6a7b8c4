/*
 * Registers the CannonSmoke component and adds no logic to it.
 */
#include "game/rules/units/CannonSmoke.h"

namespace tf::game {

TF_DEFINE_COMPONENT(CannonSmoke)

} // namespace tf::game
