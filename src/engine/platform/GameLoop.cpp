/*
 * Drives the game frame by frame: Steps pumps events, advances the World by the number of fixed
 * steps due and feeds the audio, then the renderer draws and presents. Run repeats this with
 * measured time until a quit request or the frame limit, while Frame does one round with time
 * given by the caller. Events come first so that the steps of a frame already see its input.
 */
#include "engine/platform/GameLoop.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/RenderSystem.h"

namespace tf {
namespace {
constexpr double kGameLoopSlowFrameMs = 100.0; // six display frames at 60 Hz
} // namespace

GameLoop::GameLoop(Platform& platform, World& world, RenderSystem& renderer, int maxStepsPerFrame)
    : platform_(platform), world_(world), renderer_(renderer),
      clock_(static_cast<double>(TimeState::kFixedStep), maxStepsPerFrame) {}

int GameLoop::Steps(double realSeconds) {
    platform_.PumpEvents(&world_);
    const int n = platform_.Headless() ? 1 : clock_.Advance(realSeconds);
    // The quit flag is tested before each step, so a quit requested by an event or by a step stops
    // the rest of the batch.
    for (int i = 0; i < n && !Application::QuitRequested(); ++i) {
        world_.MakeCurrent();
        world_.Step();
        ++steps_;
    }
    // Headless, audio moves on by simulated time, 1/60 s for the single step, to stay level with
    // the World.
    platform_.Audio().Pump(platform_.Headless() ? n * static_cast<double>(TimeState::kFixedStep)
                                                : realSeconds);
    return n;
}

int GameLoop::Frame(double realSeconds) {
    const int n = Steps(realSeconds);
    renderer_.RenderFrame();
    renderer_.Present();
    return n;
}

int GameLoop::Run(int maxFrames, const std::string& screenshotPath) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Starting the clock here keeps loading time out of the first frame, which therefore measures
    // almost no time.
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0;
    while (!Application::QuitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double real = static_cast<double>(now - last) / frequency;
        last = now;
        Steps(real);
        // Splits the frame into stepping and drawing. Present comes after both measurements, so
        // waiting for vsync never counts as a slow frame.
        const Uint64 stepped = SDL_GetPerformanceCounter();
        renderer_.RenderFrame();
        ++frames;
        // A frame whose own work stands the picture still long enough to be noticed goes to the log.
        const double stepMs = static_cast<double>(stepped - now) * 1000.0 / frequency;
        const double drawMs = static_cast<double>(SDL_GetPerformanceCounter() - stepped) * 1000.0 / frequency;
        if (stepMs + drawMs >= kGameLoopSlowFrameMs)
            Log::Info("GameLoop: frame " + std::to_string(frames) + " took " +
                      std::to_string(std::lround(stepMs)) + " ms of steps and " +
                      std::to_string(std::lround(drawMs)) + " ms of drawing");
        // Only a frame limit tells in advance which frame is the last, so an open-ended run writes
        // no screenshot.
        const bool finalFrame = maxFrames > 0 && frames == maxFrames;
        if (finalFrame && !screenshotPath.empty()) renderer_.Device().SaveScreenshot(screenshotPath);
        renderer_.Present();
    }
    return frames;
}

} // namespace tf
