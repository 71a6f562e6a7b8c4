// timefront-sim: the headless harness (docs/harness.md). The work is in src/engine/harness; this file only
// registers the engine's types and what the linked game provides, gives every run's World the engine's
// systems (dummy audio, no window) before the game's own setup, and hands over the command line.
// The command line is read here with CLI11 (--help, --version); `timefront-sim --inventory [--pretty]` prints
// the match's roster as one JSON document instead (units, turrets, spells, evolutions, research, bases and
// the standard AI's script, src/game/scenes/Inventory.h).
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
#include "engine/platform/CommandLine.h"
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
        std::cerr << tf::SimCommand::OneLine(e.what()) << "\n";
        return tf::SimCommand::kBadInput;
    } catch (const std::exception& e) { // a missing data folder, a number out of range, ...
        std::cerr << "timefront-sim --inventory: " << tf::SimCommand::OneLine(e.what()) << "\n";
        return tf::SimCommand::kBadInput;
    }
}

} // namespace

int RunSim(int argc, char** argv) {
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
    std::string scenario;
    bool inventory = false, pretty = false, wantHelp = false;
    CLI::App app("The headless harness: runs a scenario at the fixed 60 Hz step and prints JSON lines.",
                 "timefront-sim");
    app.set_help_flag(); // --help prints the scenario format below, built from the registered fields
    app.add_flag("--help,-h", wantHelp, "Print the scenario format and exit");
    tf::CommandLine::AddVersion(app, "timefront-sim");
    app.add_option("--scenario", scenario, "Run FILE (a JSON object); - reads standard input")
        ->type_name("FILE");
    app.add_flag("--inventory", inventory, "Print the match's roster as one JSON document");
    app.add_flag("--pretty", pretty, "With --inventory: indent the JSON");
    app.allow_extras(); // unknown arguments get the harness's own message below
    if (auto code = tf::CommandLine::Parse(app, argc, argv)) return *code;
    if (wantHelp) {
        std::cout << tf::SimCommand::HelpText()
                  << "\nAlso:\n  timefront-sim --inventory [--pretty]   the roster as JSON\n"
                     "  timefront-sim --version              the version\n";
        return tf::SimCommand::kOk;
    }
    if (inventory) {
        if (!app.remaining().empty() || !scenario.empty()) {
            std::cerr << "timefront-sim --inventory takes only --pretty\n";
            return tf::SimCommand::kBadInput;
        }
        return PrintInventory(pretty);
    }
    // The rest (messages and exit codes for a missing or unknown argument) is SimCommand's.
    std::vector<std::string> args;
    if (app.count("--scenario") > 0) args = {"--scenario", scenario};
    if (pretty) args.push_back("--pretty");
    for (const std::string& extra : app.remaining())
        args.push_back(extra);
    return tf::SimCommand::Run(args, std::cin, std::cout, std::cerr);
}

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // No error ends in an uncaught exception: one line on stderr and the run-failed code.
    try {
        return RunSim(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "timefront-sim: " << tf::SimCommand::OneLine(e.what()) << "\n";
        return tf::SimCommand::kRunFailed;
    }
}
