#include "game/scenes/FrameTimeHarness.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <optional>

#include "engine/core/AllocationCount.h"
#include "engine/harness/Scenario.h"
#include "engine/harness/ScenarioParser.h"
#include "engine/harness/SimRunner.h"

namespace tf::game {

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// The run being timed: the moment of the last check and the frames so far.
struct Timing {
    std::optional<Clock::time_point> last;
    std::vector<double> millis;
    uint64_t allocationsAtStart = 0; // AllocationCount::Total() after the first frame (the scene's start-up)
};

Timing& Current() {
    static Timing t;
    return t;
}

bool Enabled(const Scenario& s) {
    const json& v = s.Get(FrameTimeHarness::kField);
    return v.is_boolean() && v.get<bool>();
}

double Percentile(const std::vector<double>& sorted, double p) {
    // Nearest rank: the smallest value with at least p of the frames at or below it.
    const size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

json FrameTimeHarness::Summary(std::vector<double> millis) {
    if (millis.empty()) return json{{"frames", 0}};
    std::sort(millis.begin(), millis.end());
    const double mean =
        std::accumulate(millis.begin(), millis.end(), 0.0) / static_cast<double>(millis.size());
    return json{{"frames", millis.size()},           {"meanMs", mean},
                {"p50Ms", Percentile(millis, 0.5)},  {"p90Ms", Percentile(millis, 0.9)},
                {"p99Ms", Percentile(millis, 0.99)}, {"maxMs", millis.back()}};
}

void FrameTimeHarness::Register() {
    ScenarioParser::AddField(ScenarioField::Bool(
        kField, "times every step on the wall clock; the end line gains the frame-time percentiles"));
    // The run's checks are asked once after the scene loads and once after every step: the time between
    // two asks is one frame.
    SimRunner::RegisterSceneHook(kField, [](World&, const Scenario& s) {
        Current() = Timing{};
        // Room for every frame up front: the timing itself allocates nothing while the match runs.
        if (Enabled(s)) Current().millis.reserve(static_cast<size_t>(s.frames));
    });
    SimRunner::RegisterStopCheck(kField, [](World&, const Scenario& s) {
        if (!Enabled(s)) return false;
        Timing& t = Current();
        const Clock::time_point now = Clock::now();
        if (t.last) t.millis.push_back(std::chrono::duration<double, std::milli>(now - *t.last).count());
        if (t.millis.size() == 1) t.allocationsAtStart = AllocationCount::Total(); // after the start-up frame
        t.last = now;
        return false;
    });
    SimRunner::RegisterEndLineProvider(kField, [](World&, const Scenario& s) -> json {
        if (!Enabled(s)) return nullptr;
        Timing& t = Current();
        json out = Summary(t.millis);
        // Heap allocations per step (the program counts them when it installs the counting operator new).
        if (AllocationCount::Counting() && t.millis.size() > 1)
            out["allocationsPerFrame"] =
                static_cast<double>(AllocationCount::Total() - t.allocationsAtStart) /
                static_cast<double>(t.millis.size() - 1);
        t = Timing{};
        return out;
    });
}

} // namespace tf::game
