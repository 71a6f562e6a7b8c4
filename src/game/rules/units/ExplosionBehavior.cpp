/*
 * Asks the current world to destroy the animator's object, and does nothing without a world.
 */
#include "game/rules/units/ExplosionBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace tf::game {

void ExplosionBehavior::OnStateExit(Animator& animator, const StateInfo&) {
    if (World* world = World::Current()) world->Destroy(&animator.gameObject());
}

} // namespace tf::game
