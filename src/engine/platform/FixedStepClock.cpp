/*
 * Banks real time and pays it out in fixed steps, carrying the remainder to the next call.
 */
#include "engine/platform/FixedStepClock.h"

#include <algorithm>

namespace tf {

FixedStepClock::FixedStepClock(double stepSeconds, int maxStepsPerFrame)
    : step_(stepSeconds > 0.0 ? stepSeconds : 1.0 / 60.0), maxSteps_(std::max(1, maxStepsPerFrame)) {}

int FixedStepClock::Advance(double realSeconds) {
    pending_ += std::max(0.0, realSeconds);
    // A hair of tolerance so 1/60 s measured as 0.016666 still makes a step.
    const double eps = step_ * 1e-6;
    int steps = 0;
    while (pending_ + eps >= step_ && steps < maxSteps_) {
        pending_ = std::max(0.0, pending_ - step_);
        ++steps;
    }
    // Only whole steps are dropped. With step 0.1, a cap of 2 and 0.55 s, 0.35 remains after two
    // steps: 0.3 is dropped and 0.05 kept.
    if (pending_ + eps >= step_) {
        const double keep = pending_ - static_cast<int>((pending_ + eps) / step_) * step_;
        dropped_ += pending_ - std::max(0.0, keep);
        pending_ = std::max(0.0, keep);
    }
    return steps;
}

} // namespace tf
