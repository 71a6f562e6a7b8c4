#include "game/rules/units/Spear.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Spear)

} // namespace tf::game
