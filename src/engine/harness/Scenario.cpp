/*
 * Rounds times to the nearest step (0.33 s is 19.8, so frame 20) and looks up values by name.
 */
#include "engine/harness/Scenario.h"

#include <cmath>

namespace tf {

int64_t Scenario::FrameAt(double seconds) {
    return std::llround(seconds * kStepsPerSecond);
}

const nlohmann::json& Scenario::Get(const std::string& field) const {
    // Static, so the returned reference outlives the call.
    static const nlohmann::json kNull;
    auto it = values.find(field);
    return it == values.end() ? kNull : *it;
}

} // namespace tf
