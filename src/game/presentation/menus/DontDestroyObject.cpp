/*
 * On Awake, asks the current world to keep its object across scene loads; without a world it does
 * nothing.
 */
#include "game/presentation/menus/DontDestroyObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DontDestroyObject)

void DontDestroyObject::Awake() {
    if (World* world = World::Current()) world->DontDestroyOnLoad(&gameObject());
}

} // namespace tf::game
