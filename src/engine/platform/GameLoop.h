#pragma once
// The main loop: per display frame, pump events, run the fixed 60 Hz World steps the real time owes (at most
// a few per frame, see FixedStepClock), draw once and present (vsync paces the window). Headless there is no
// real time: every frame is exactly one step, so a run of N frames is deterministic.
#include <string>

#include "engine/platform/FixedStepClock.h"

namespace tf {

class Platform;
class RenderSystem;
class World;

class GameLoop {
public:
    GameLoop(Platform& platform, World& world, RenderSystem& renderer, int maxStepsPerFrame);

    // One display frame with `realSeconds` since the last one (ignored headless). Returns the steps run.
    int Frame(double realSeconds);
    // Frames until Application::QuitRequested() or, with maxFrames > 0, that many frames. When
    // `screenshotPath` is set, the last frame is also written there as PNG (before it is presented).
    // Returns the number of frames run.
    int Run(int maxFrames = 0, const std::string& screenshotPath = "");

    const FixedStepClock& Clock() const { return clock_; }
    long long StepsRun() const { return steps_; }

private:
    int Steps(double realSeconds);

    Platform& platform_;
    World& world_;
    RenderSystem& renderer_;
    FixedStepClock clock_;
    long long steps_ = 0;
};

} // namespace tf
