// The game's scenes and harness extensions, registered through the one hook the headless tool and the app
// call (engine/harness/SceneSetup.h).
#include "engine/harness/SceneSetup.h"
#include "engine/runtime/DemoScene.h"
#include "game/rules/ai/AIHarness.h"
#include "game/presentation/hud/HudDump.h"
#include "game/scenes/AchievementsHarness.h"
#include "game/scenes/FrameTimeHarness.h"
#include "game/scenes/GameWorldScene.h"
#include "game/scenes/MatchHarness.h"
#include "game/rules/turrets/TurretHarness.h"
#include "game/rules/units/ProjectileHarness.h"
#include "game/rules/units/UnitHarness.h"

namespace tf {

void RegisterAllScenes() {
    // The engine's demo scene, built from data/demo/ (the harness's own CTest runs use it too).
    DemoScene::Register();
    game::GameWorldScene::Register();
    game::MatchHarness::Register();
    game::ProjectileHarness::Register();
    game::UnitHarness::Register();
    game::AIHarness::Register();
    game::TurretHarness::Register();
    game::HudDump::Register();
    game::FrameTimeHarness::Register();
    game::AchievementsHarness::Register();
}

} // namespace tf
