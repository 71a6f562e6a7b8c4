/*
 * Runs the harness's after-start step once, in Start, then destroys the object that carried it.
 */
#include "game/scenes/ScenarioWorldSpeed.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/scenes/MatchHarness.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ScenarioWorldSpeed)

void ScenarioWorldSpeed::Start() {
    MatchHarness::ApplyAfterStart();
    world()->Destroy(&gameObject());
}

} // namespace tf::game
