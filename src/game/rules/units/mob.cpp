#include "game/rules/units/mob.h"

namespace tf::game {

TF_DEFINE_COMPONENT(mob)

} // namespace tf::game
