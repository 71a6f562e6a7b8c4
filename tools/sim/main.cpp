// timefront-sim: the headless harness (docs/harness.md). The work is in src/engine/harness; this file only
// registers the engine's types and what the linked game provides, gives every run's World the engine's
// systems (dummy audio, no window) before the game's own setup, and hands over the command line.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/harness/SceneSetup.h"
#include "engine/harness/SimCommand.h"
#include "engine/harness/SimRunner.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/WorldScreenshot.h"

namespace {

// What a run's World carries: the engine's systems, and the game's setup on top of them (gone first).
struct RunSystems {
    std::unique_ptr<tf::EngineSystems> engine;
    std::shared_ptr<void> game;
    ~RunSystems() { game.reset(); }
};

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    tf::RegisterEngineTypes();
    tf::RegisterAllScenes();
    tf::SimRunner::SetWorldSetup(
        [game = tf::SimRunner::GetWorldSetup()](tf::World& world,
                                                const tf::Scenario& scenario) -> std::shared_ptr<void> {
            auto systems = std::make_shared<RunSystems>();
            systems->engine = std::make_unique<tf::EngineSystems>(world, /*headlessAudio=*/true);
            if (game) systems->game = game(world, scenario);
            return systems;
        });
    tf::SimRunner::SetScreenshotWriter([](tf::World& world, const tf::ScreenshotRequest& shot) {
        tf::WorldScreenshot::Take(world, shot.width, shot.height, shot.file);
    });
    std::vector<std::string> args(argv + 1, argv + argc);
    return tf::SimCommand::Run(args, std::cin, std::cout, std::cerr);
}
