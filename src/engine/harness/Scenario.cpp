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

bool Scenario::WantsPresentation() const {
    if (!screenshots.empty() || dumpObjects) return true;
    // The player's own input: a tap, a key, a gamepad button, the back key, a named menu button.
    for (const ActionRequest& a : actions)
        if (a.name == "tap" || a.name == "key" || a.name == "pad" || a.name == "back" || a.name == "press")
            return true;
    const nlohmann::json& p = Get("presentation");
    return p.is_boolean() && p.get<bool>();
}

} // namespace tf
