#pragma once
// Turns real time into whole simulation steps: real seconds accumulate and every full step (1/60 s) is
// one World::Step. At most `maxStepsPerFrame` steps run per rendered frame; time beyond that is dropped, so
// a slow machine plays slower instead of falling ever further behind.
namespace tf {

class FixedStepClock {
public:
    FixedStepClock(double stepSeconds, int maxStepsPerFrame);

    // Adds `realSeconds` (negative counts as 0) and returns how many steps to run now.
    int Advance(double realSeconds);
    // Real time waiting for the next step (always less than one step after Advance).
    double Pending() const { return pending_; }
    // Seconds dropped so far because a frame needed more than maxStepsPerFrame steps.
    double Dropped() const { return dropped_; }
    double StepSeconds() const { return step_; }
    int MaxStepsPerFrame() const { return maxSteps_; }

private:
    double step_;
    int maxSteps_;
    double pending_ = 0.0;
    double dropped_ = 0.0;
};

} // namespace tf
