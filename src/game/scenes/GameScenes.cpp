// The game's scenes and harness extensions, registered through the one hook the headless tool and the app
// call (engine/harness/SceneSetup.h).
#include "engine/harness/DemoScene.h"
#include "engine/harness/SceneSetup.h"
#include "game/scenes/GameWorldScene.h"
#include "game/scenes/MatchHarness.h"

namespace tf {

void RegisterAllScenes() {
    // The harness's own runs use the demo scene.
    RegisterDemoScene();
    game::GameWorldScene::Register();
    game::MatchHarness::Register();
}

} // namespace tf
