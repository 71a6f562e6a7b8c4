#pragma once
// FrameTimeHarness: per-frame CPU time of a harness run. With the scenario field "frameTimes": true, every
// 60 Hz step of the run is timed on the wall clock (the step with its actions, dumps and screenshots) and the
// end line gains
//   "frameTimes": {"frames": n, "meanMs": x, "p50Ms": x, "p90Ms": x, "p99Ms": x, "maxMs": x}
// so a whole match (a bot match until "gameOver", screenshots off) reports its frame-time distribution.
// Without the field nothing is timed and the end line stays as it was.
#include <nlohmann/json.hpp>
#include <vector>

namespace tf::game {

class FrameTimeHarness {
public:
    FrameTimeHarness() = delete;
    static constexpr const char* kField = "frameTimes";

    static void Register();
    // The distribution of `millis` (nearest-rank percentiles); {"frames": 0} when empty.
    static nlohmann::json Summary(std::vector<double> millis);
};

} // namespace tf::game
