// The game's scenes and harness extensions, registered through the one hook the headless tool and the app
// call (engine/harness/SceneSetup.h).
#include "engine/harness/SceneSetup.h"
#include "engine/harness/StateDump.h"
#include "engine/runtime/DemoScene.h"
#include "game/presentation/hud/HudDump.h"
#include "game/presentation/speech/SpeechHarness.h"
#include "game/rules/ai/AIHarness.h"
#include "game/rules/turrets/TurretHarness.h"
#include "game/rules/units/ProjectileHarness.h"
#include "game/rules/units/UnitHarness.h"
#include "game/scenes/AchievementsHarness.h"
#include "game/scenes/FrameTimeHarness.h"
#include "game/scenes/GameWorldScene.h"
#include "game/scenes/MatchHarness.h"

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
    game::SpeechHarness::Register();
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
