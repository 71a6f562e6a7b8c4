// The game's scenes and harness extensions, registered through the one hook the headless tool and the app
// call (engine/harness/SceneSetup.h).
#include "engine/harness/SceneSetup.h"
#include "engine/harness/StateDump.h"
#include "engine/runtime/DemoScene.h"
#include "game/presentation/hud/HudDump.h"
#include "game/presentation/publisher/PublisherHarness.h"
#include "game/presentation/speech/SpeechHarness.h"
#include "game/rules/ai/AIHarness.h"
#include "game/rules/turrets/TurretHarness.h"
#include "game/rules/units/ProjectileHarness.h"
#include "game/rules/units/UnitHarness.h"
#include "game/scenes/AchievementsHarness.h"
#include "game/scenes/FrameTimeHarness.h"
#include "game/scenes/FrontDoorScenes.h"
#include "game/scenes/GameWorldScene.h"
#include "game/scenes/MatchHarness.h"
#include "game/scenes/MenuHarness.h"

namespace tf {

void RegisterAllScenes() {
    // The game's scenes in the order of the flow: consent (build index 0, it loads index 1), the logo
    // splash, the main menu, the match.
    game::FrontDoorScenes::Register();
    game::GameWorldScene::Register();
    // The engine's demo scene, built from data/demo/: not part of the game's flow, kept registered after it
    // for the harness runs and tests that use it.
    DemoScene::Register();
    game::MenuHarness::Register();
    game::MatchHarness::Register();
    game::ProjectileHarness::Register();
    game::UnitHarness::Register();
    game::AIHarness::Register();
    game::TurretHarness::Register();
    game::HudDump::Register();
    game::SpeechHarness::Register();
    game::PublisherHarness::Register();
    game::FrameTimeHarness::Register();
    game::AchievementsHarness::Register();
    // The general's dump carries his speech as the bubble shows it.
    StateDump::RegisterProvider("general", [](World& w) -> nlohmann::json {
        nlohmann::json g = game::AIHarness::DumpGeneral(w);
        if (g.is_null()) return g;
        nlohmann::json speech = game::SpeechHarness::Dump(w);
        for (const char* key : {"speechShown", "speechText", "lettersShown", "barsState"})
            g[key] = speech.is_object() ? speech[key] : nlohmann::json();
        return g;
    });
}

} // namespace tf
