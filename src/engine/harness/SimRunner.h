#pragma once
// Runs a Scenario headless: a fresh World seeded from the scenario, the scene loaded through the
// SceneManager, then `frames` fixed steps (World::Step). Prints JSON lines to `out`:
//   {"t": gameTime, "log": text, "level": "info"}          every debug-log line, as it is written
//   {"t": 2.5, "result": {"do": "key", "result": "done"}}   each scripted action when it runs
//   {"t": 0.5, "dump": {...}}                               each requested state dump (StateDump)
//   {"end": {"frames": n, "gameTime": s, "wallSeconds": s, ...}} last
// Between frame n and n+1 (frame 0: the loaded scene before its first step) the runner first finishes the
// work of actions from the frame before (key release, pointer lift), then runs the actions due at frame n,
// then takes the dumps due at frame n, then asks the stop checks. The run stops early when the game asks to
// quit (Application::Quit) or a stop check answers true.
//
// Later layers hook into a run without the runner knowing them (docs/harness.md, "Hooks"):
//   SimRunner::RegisterSceneHook("bot", [](World& w, const Scenario& s) { ... });    // once, after the load
//   SimRunner::RegisterStopCheck("gameOver", [](World& w, const Scenario& s) { return over; });
//   SimRunner::RegisterEndLineProvider("match", [](World& w, const Scenario& s) { return json{...}; });
// A stop check that ends the run is named in the end line as "stoppedBy"; each end-line provider adds its
// entry under its name (a null answer adds nothing; one that throws adds {"error": message}).
//
// The world setup (one, installed by the tool: the engine's systems, then the game's part) runs when the
// World and its SceneManager exist and before the scene loads; what it returns is kept for the run and
// destroyed after the scene is unloaded and before the World. Screenshots ("screenshots" in the scenario)
// are written by the installed screenshot writer, after the dumps of their frame, each reported as
//   {"t": 4.1, "screenshot": {"file": "shot.png", "width": 1280, "height": 720}}
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/harness/Scenario.h"

namespace tf {

class World;

struct SimSummary {
    int64_t frames = 0;
    double gameTime = 0;
    double wallSeconds = 0;
    std::string stoppedBy;                           // the stop check that ended the run, or empty
    nlohmann::json extra = nlohmann::json::object(); // the end-line providers' entries
};

// A failure while running (the scene did not build, a component threw): not the scenario's fault.
class SimError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SimRunner {
public:
    using SceneHook = std::function<void(World&, const Scenario&)>;
    using StopCheck = std::function<bool(World&, const Scenario&)>;
    using EndLineProvider = std::function<nlohmann::json(World&, const Scenario&)>;
    // Sets up a run's World before its scene loads; the result lives until the scene is unloaded.
    using WorldSetup = std::function<std::shared_ptr<void>(World&, const Scenario&)>;
    // Draws the World now and writes the picture the request asks for (throws std::exception on failure).
    using ScreenshotWriter = std::function<void(World&, const ScreenshotRequest&)>;

    // Adds or replaces a hook by name; hooks run in registration order. The names "frames", "gameTime",
    // "wallSeconds" and "stoppedBy" are refused for end-line providers (std::invalid_argument).
    static void RegisterSceneHook(const std::string& name, SceneHook hook);
    static void RegisterStopCheck(const std::string& name, StopCheck check);
    static void RegisterEndLineProvider(const std::string& name, EndLineProvider provider);
    static void UnregisterHooks(const std::string& name); // of every kind (tests)
    // Replaces the world setup (empty: none). Compose with GetWorldSetup() to run another setup as well.
    static void SetWorldSetup(WorldSetup setup);
    static const WorldSetup& GetWorldSetup();
    // Replaces the screenshot writer (empty: a scenario with screenshots fails to run).
    static void SetScreenshotWriter(ScreenshotWriter writer);

    explicit SimRunner(std::ostream& out) : out_(out) {}
    // Runs to the end and prints the end line. Throws SimError.
    SimSummary Run(const Scenario& scenario);

    // One JSON line, invalid UTF-8 replaced.
    static void WriteLine(std::ostream& out, const nlohmann::json& line);

private:
    void RunDueEvents(World& world, const Scenario& s, int64_t frame);
    // The name of the first stop check that answers true, or empty.
    static std::string AskStopChecks(World& world, const Scenario& s);
    static nlohmann::json EndLineEntries(World& world, const Scenario& s);
    std::ostream& out_;
    size_t nextAction_ = 0;
    size_t nextDump_ = 0;
    size_t nextShot_ = 0;
    int64_t nextEvery_ = 0; // index k of the next {"every": s} dump
    std::vector<std::function<void()>> afterNextFrame_;
};

} // namespace tf
