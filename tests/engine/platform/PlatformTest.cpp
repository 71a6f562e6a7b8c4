/*
 * Runs the platform layer without a window: SDL events pushed on the real queue are pumped into a
 * world, where a probe component records what it hears, and a game loop runs a fixed number of
 * frames and saves an image. Input and the quit request are process-wide state, so the fixture
 * clears them when it is destroyed. The fixed-step clock is tested by itself with made-up frame
 * times, so its results don't depend on real time.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/FixedStepClock.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/Screen.h"

namespace tf {
namespace {

// Records the application events it receives.
class AppProbe : public Component {
    TF_COMPONENT(AppProbe, Component)
public:
    std::vector<std::string> events;
    int updates = 0;
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    void Update() override { ++updates; }
};
TF_DEFINE_COMPONENT(AppProbe)

class HeadlessPlatformTest : public ::testing::Test {
protected:
    HeadlessPlatformTest() {
        // The world is made current before the probe's object is created in it.
        world.MakeCurrent();
        probe = world.CreateObject("Probe")->AddComponent<AppProbe>();
    }
    ~HeadlessPlatformTest() override {
        // A quit request left set would make the next test's loop stop before its first frame.
        Application::ClearQuitRequest();
        Input::Reset();
    }
    static PlatformOptions Options() {
        PlatformOptions o;
        o.headless = true;
        o.width = 320;
        o.height = 180;
        return o;
    }
    // ASSERT_EQ needs a function returning void, and on failure it leaves just this helper, not
    // the calling test. SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered
    // out and a negative number on error.
    static void Push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Members are built in this order and destroyed in reverse, so the platform exists before the
    // world and outlives it.
    Platform platform{Options()};
    World world;
    AppProbe* probe = nullptr;
};

TEST_F(HeadlessPlatformTest, PumpedEventsReachInputTheWorldAndApplication) {
    EXPECT_EQ(Screen::Size(), (IntSize{320, 180}));
    EXPECT_TRUE(Application::IsHeadless());
    Push(SDL_APP_WILLENTERBACKGROUND);
    Push(SDL_APP_WILLENTERBACKGROUND); // told twice, paused once
    Push(SDL_APP_DIDENTERFOREGROUND);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    // Pushed directly because Push has no way to set the key code.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    platform.PumpEvents(&world);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"pause", "resume", "blur", "focus"}));
    // Neither Escape nor losing focus may ask to quit; the request must come from SDL_QUIT below.
    EXPECT_FALSE(Application::QuitRequested());
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    Push(SDL_QUIT);
    platform.PumpEvents(&world);
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(HeadlessPlatformTest, LoopRunsOneStepPerFrameAndSavesTheLastFrame) {
    RenderSystem renderer(world, platform.Device());
    GameLoop loop(platform, world, renderer, 4);
    const auto shot = std::filesystem::temp_directory_path() / "tf_platform_loop.png";
    // Removes an image left by an earlier run, which could otherwise hide a failed save.
    std::filesystem::remove(shot);
    // Five frames must give exactly five updates however fast the machine runs them.
    EXPECT_EQ(loop.Run(5, shot.string()), 5);
    EXPECT_EQ(world.time().frameCount, 5);
    EXPECT_EQ(probe->updates, 5);
    const PixelBuffer img = PixelBuffer::LoadPng(shot.string());
    EXPECT_EQ(img.Width(), 320);
    EXPECT_EQ(img.Height(), 180);

    // A quit asked for during the run ends it after that frame.
    Application::Quit();
    // The request is already set when Run starts, so no frame runs and the count is 0.
    EXPECT_EQ(loop.Run(5), 0);
}

TEST(FixedStepClockTest, TurnsRealTimeIntoCappedWholeSteps) {
    const double step = 1.0 / 60.0;
    struct Case {
        std::vector<double> frames; // real seconds per display frame
        std::vector<int> steps;
        // Seconds expected to be thrown away by the cap over the whole case.
        double dropped;
    };
    // The clock below allows at most 4 steps per call. Uneven frames: 2.5 steps run 2 and keep
    // half a step, and the next half completes a third. The stall: 1.0 s is 60 steps, 4 run, and
    // the other 56 (about 0.933 s) are dropped, so the following frame runs just 1.
    const std::vector<Case> cases{
        {{step, step, step}, {1, 1, 1}, 0},                          // 60 Hz display
        {{step / 2, step / 2, step / 2, step / 2}, {0, 1, 0, 1}, 0}, // 120 Hz display
        {{1.0 / 30, 1.0 / 30}, {2, 2}, 0},                           // 30 Hz display
        {{step * 2.5, step * 0.5}, {2, 1}, 0},                       // uneven frames catch up
        {{1.0, step}, {4, 1}, 1.0 - 4 * step},                       // a stall: capped, the rest dropped
        {{-1.0, step}, {0, 1}, 0},                                   // a clock going backwards counts as 0
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // A fresh clock per case, so neither leftover time nor the dropped total carries over.
        FixedStepClock clock(step, 4);
        std::vector<int> got;
        for (double f : cases[i].frames)
            got.push_back(clock.Advance(f));
        EXPECT_EQ(got, cases[i].steps) << "case " << i;
        EXPECT_NEAR(clock.Dropped(), cases[i].dropped, 1e-9) << "case " << i;
        // A whole step still pending would mean the clock was running behind.
        EXPECT_LT(clock.Pending(), step);
    }
}

} // namespace
} // namespace tf
