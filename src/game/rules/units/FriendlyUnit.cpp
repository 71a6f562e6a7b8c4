/*
 * Supplies the definition behind the class's TF_COMPONENT declaration; nothing else runs here.
 */
#include "game/rules/units/FriendlyUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(FriendlyUnit)

} // namespace tf::game
