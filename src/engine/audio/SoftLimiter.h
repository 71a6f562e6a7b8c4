#pragma once
// The output stage of the mixer (and of synthesised clips): samples below the knee pass unchanged, louder
// ones bend smoothly towards full scale (tanh above the knee, matched in slope at the knee) so they never
// pass +-1, never wrap around and never flip sign. Loud mixes get rounder, not harsher.
#include <cmath>

namespace tf {

class SoftLimiter {
public:
    static constexpr float kDefaultKnee = 0.8f; // linear up to 80% of full scale

    explicit SoftLimiter(float knee = kDefaultKnee) { SetKnee(knee); }

    // Knee in (0, 1); values outside are clamped to [0.05, 0.99].
    void SetKnee(float knee) {
        knee_ = !(knee >= 0.05f) ? 0.05f : knee > 0.99f ? 0.99f : knee;
        range_ = 1.0f - knee_;
    }
    float Knee() const { return knee_; }

    float Apply(float x) const {
        const float a = std::fabs(x);
        if (a <= knee_) return x;
        if (!(a < 1e30f)) return x != x ? 0.0f : std::copysign(1.0f, x); // NaN -> silence, inf -> full scale
        const float y = knee_ + range_ * std::tanh((a - knee_) / range_);
        return std::copysign(y < 1.0f ? y : 1.0f, x);
    }

private:
    float knee_ = kDefaultKnee;
    float range_ = 1.0f - kDefaultKnee;
};

} // namespace tf
