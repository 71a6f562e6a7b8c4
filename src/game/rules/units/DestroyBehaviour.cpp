/*
 * Asks the current world to destroy the animator's object, and does nothing without a world.
 */
#include "game/rules/units/DestroyBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace tf::game {

void DestroyBehaviour::OnStateEnter(Animator& animator, const StateInfo&) {
    if (World* world = World::Current()) world->Destroy(&animator.gameObject());
}

} // namespace tf::game
