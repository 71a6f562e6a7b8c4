/*
 * Holds just the definition of a marker component without data.
 */
#include "game/rules/units/ArrowAutoDestroy.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ArrowAutoDestroy)

} // namespace tf::game
