// timefront-sim: the headless harness (docs/harness.md). The work is in src/engine/harness; this file only
// registers the engine's types and what the linked game provides, gives every run's World the engine's
// systems (dummy audio, no window) before the game's own setup, and hands over the command line.
// `timefront-sim --inventory [--pretty]` prints the match's roster as one JSON document instead (units,
// turrets, spells, evolutions, research, bases and the standard AI's script, src/game/scenes/Inventory.h).
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/audiocomp/AudioClipLibrary.h"
#include "engine/core/DataError.h"
#include "engine/harness/SceneSetup.h"
#include "engine/harness/SimCommand.h"
#include "engine/harness/SimRunner.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/WorldScreenshot.h"
#include "game/scenes/GameWorldScene.h"
#include "game/scenes/Inventory.h"

namespace {

// What a run's World carries: the engine's systems, and the game's setup on top of them (gone first).
struct RunSystems {
    std::unique_ptr<tf::EngineSystems> engine;
    std::shared_ptr<void> game;
    ~RunSystems() { game.reset(); }
};

// --inventory: exit 0 with the roster on stdout, 2 with one line on stderr when the data is bad.
int PrintInventory(bool pretty) {
    try {
        const nlohmann::json roster =
            tf::game::Inventory::FromData(tf::game::GameWorldScene::DefaultDataDir());
        std::cout << roster.dump(pretty ? 1 : -1) << "\n";
        return tf::SimCommand::kOk;
    } catch (const tf::DataError& e) {
        std::cerr << e.what() << "\n";
        return tf::SimCommand::kBadInput;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    tf::RegisterEngineTypes();
    // The harness's audio device plays nothing: sounds and music are read for their length only.
    tf::AudioClipLibrary::Default().SetTimingOnly(true);
    tf::RegisterAllScenes();
    tf::SimRunner::SetWorldSetup(
        [game = tf::SimRunner::GetWorldSetup()](tf::World& world,
                                                const tf::Scenario& scenario) -> std::shared_ptr<void> {
            auto systems = std::make_shared<RunSystems>();
            systems->engine = std::make_unique<tf::EngineSystems>(world, /*headlessAudio=*/true);
            // Nothing draws the rigs unless the scenario takes pictures (or taps the interface).
            systems->engine->Animation().SetRigPoses(scenario.WantsPresentation());
            if (game) systems->game = game(world, scenario);
            return systems;
        });
    tf::SimRunner::SetScreenshotWriter([](tf::World& world, const tf::ScreenshotRequest& shot) {
        tf::WorldScreenshot::Take(world, shot.width, shot.height, shot.file);
    });
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--inventory") {
        const bool pretty = args.size() == 2 && args[1] == "--pretty";
        if (args.size() > 2 || (args.size() == 2 && !pretty)) {
            std::cerr << "timefront-sim --inventory takes only --pretty\n";
            return tf::SimCommand::kBadInput;
        }
        return PrintInventory(pretty);
    }
    return tf::SimCommand::Run(args, std::cin, std::cout, std::cerr);
}
