/*
 * Defines a component that adds no fields or behaviour of its own.
 */
#include "game/units/CannonSmoke.h"

namespace tf::game {

TF_DEFINE_COMPONENT(CannonSmoke)

} // namespace tf::game
