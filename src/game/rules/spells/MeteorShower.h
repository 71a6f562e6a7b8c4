#pragma once
// MeteorShower: rocks falling over the enemy; a ProjectileSpell with no changes.
#include "game/rules/spells/ProjectileSpell.h"

namespace tf::game {

class MeteorShower : public ProjectileSpell {
    TF_COMPONENT(MeteorShower, ProjectileSpell)
};

} // namespace tf::game
