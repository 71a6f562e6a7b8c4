#pragma once
// Runs a Scenario headless: a fresh World seeded from the scenario, the scene loaded through the
// SceneManager, then `frames` fixed steps (World::Step). Prints JSON lines to `out`:
//   {"t": gameTime, "log": text, "level": "info"}          every debug-log line, as it is written
//   {"t": 2.5, "result": {"do": "key", "result": "done"}}   each scripted action when it runs
//   {"t": 0.5, "dump": {...}}                               each requested state dump (StateDump)
//   {"end": {"frames": n, "gameTime": s, "wallSeconds": s}} last
// Between frame n and n+1 (frame 0: the loaded scene before its first step) the runner first finishes the
// work of actions from the frame before (key release, pointer lift), then runs the actions due at frame n,
// then takes the dumps due at frame n. The run stops early when the game asks to quit (Application::Quit).
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

#include "engine/harness/Scenario.h"

namespace tf {

class World;

struct SimSummary {
    int64_t frames = 0;
    double gameTime = 0;
    double wallSeconds = 0;
};

// A failure while running (the scene did not build, a component threw): not the scenario's fault.
class SimError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SimRunner {
public:
    explicit SimRunner(std::ostream& out) : out_(out) {}
    // Runs to the end and prints the end line. Throws SimError.
    SimSummary Run(const Scenario& scenario);

    // One JSON line, invalid UTF-8 replaced.
    static void WriteLine(std::ostream& out, const nlohmann::json& line);

private:
    void RunDueEvents(World& world, const Scenario& s, int64_t frame);
    std::ostream& out_;
    size_t nextAction_ = 0;
    size_t nextDump_ = 0;
    int64_t nextEvery_ = 0; // index k of the next {"every": s} dump
    std::vector<std::function<void()>> afterNextFrame_;
};

} // namespace tf
