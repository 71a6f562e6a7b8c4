/*
 * Defines the MeteorShower component, whose behaviour is all inherited from ProjectileSpell.
 */
#include "game/rules/spells/MeteorShower.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MeteorShower)

} // namespace tf::game
