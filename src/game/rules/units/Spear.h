#pragma once
// Spear: thrown like an arrow (same launch, sticking and fade); a kind of its own so that templates and
// shooters can tell the two apart.
#include "game/rules/units/Arrow.h"

namespace tf::game {

class Spear : public Arrow {
    TF_COMPONENT(Spear, Arrow)
};

} // namespace tf::game
