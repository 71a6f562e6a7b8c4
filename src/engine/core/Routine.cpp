#include "engine/core/Routine.h"

namespace tf {
namespace {
// Waits count down in float frame steps; this much left over is float noise, not time still to wait.
constexpr float kWaitEpsilon = 1e-5f;
} // namespace

bool Routine::Resume() {
    if (Done()) return false;
    h_.resume();
    if (h_.promise().error) {
        auto e = h_.promise().error;
        h_.promise().error = nullptr;
        std::rethrow_exception(e);
    }
    return !h_.done();
}

bool Routine::Step(float scaledDt, float unscaledDt) {
    if (Done()) return false;
    auto& p = h_.promise();
    using W = promise_type::Wait;
    switch (p.wait) {
    case W::Frame:
        return Resume();
    case W::Scaled:
        p.remaining -= scaledDt;
        if (p.remaining > kWaitEpsilon) return true;
        return Resume();
    case W::Realtime:
        p.remaining -= unscaledDt;
        if (p.remaining > kWaitEpsilon) return true;
        return Resume();
    case W::Until:
        if (p.until && !p.until()) return true;
        return Resume();
    case W::Child:
        if (p.child && p.child->Step(scaledDt, unscaledDt)) return true;
        p.child.reset();
        return Resume();
    }
    return Resume();
}

} // namespace tf
