// libFuzzer target: arbitrary bytes as a scenario file of the game: the parser knows every scene, field and
// action the game registers (difficulty, opponent, generals mode, settings, the bot player, the match's
// actions). A scenario that parses is applied as a run's world setup applies it (MatchHarness::ApplyScenario:
// the difficulty, the opponent, the GameSettings fields), with its store moved into a temporary folder so
// no input can write elsewhere. Parsing and applying must succeed or throw DataError; anything else is a bug.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzTempFolder.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/harness/ScenarioParser.h"
#include "engine/harness/SceneSetup.h"
#include "engine/runtime/EngineTypes.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/scenes/MatchHarness.h"

namespace {

const std::filesystem::path& GameScenarioFolder() {
    static const std::filesystem::path dir = [] {
        tf::RegisterEngineTypes();
        tf::RegisterAllScenes();
        tf::Log::SetStderrLevel(tf::LogLevel::Error, false);
        return tf::fuzz::MakeFuzzTempFolder("tf_fuzz_game_scenario_");
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& dir = GameScenarioFolder();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tf::Log::Clear();
    tf::Scenario scenario;
    try {
        scenario = tf::ScenarioParser::Parse(text, "fuzz.json");
    } catch (const tf::DataError&) {
        return 0;
    }
    scenario.values["store"] = (dir / "store.db").string();
    using tf::game::GameSettings;
    using tf::game::GlobalVariables;
    using tf::game::SaveManager;
    {
        tf::World world(1);
        world.MakeCurrent();
        tf::Singleton<GameSettings>::ResetForNewWorld();
        tf::Singleton<SaveManager>::ResetForNewWorld();
        world.CreateObject("GameSettings")->AddComponent<GameSettings>();
        try {
            tf::game::MatchHarness::ApplyScenario(scenario);
        } catch (const tf::DataError&) {
        }
        SaveManager::CloseStore();
    }
    GlobalVariables::ResetToProcessStart();
    tf::game::MatchHarness::PendingSetup() = nlohmann::json::object();
    std::filesystem::remove(dir / "store.db");
    return 0;
}
