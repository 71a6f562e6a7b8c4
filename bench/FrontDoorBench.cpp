// The front door's waits, each from a fresh World (cold: no data read yet in this process, as at launch) and
// again in the same World (warm: the scene's data already read, as on a second visit), drawn offscreen at
// 1280 x 720 every frame as the window would:
//   BM_ConsentInteractive: the consent scene built, one frame stepped and drawn (its buttons take taps from
//   that frame on).
//   BM_MenuToFirstMatchFrame: in the main menu, StartGame(3) (Hard), then frames stepped and drawn until the
//   first frame of the match is drawn; the load reads its data for up to 10 ms a frame, as in a window.
//   Counter frames: the frames the load took.
// The process start before the first scene (SDL, the window, fonts) is not in these; docs/performance.md has
// the launch measured on the whole program.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/Screen.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/presentation/menus/MainMenuHandler.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/scenes/FrontDoorScenes.h"
#include "game/scenes/GameWorldScene.h"

namespace {

using namespace tf;
using namespace tf::game;

struct FrontDoorBenchWorld {
    std::unique_ptr<World> world;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<EngineSystems> systems;
    std::unique_ptr<SceneManager> scenes;

    FrontDoorBenchWorld() {
        static bool registered = false;
        if (!registered) {
            registered = true;
            RegisterEngineTypes();
            FrontDoorScenes::Register();
            GameWorldScene::Register();
            Log::SetStderrLevel(LogLevel::Error);
            SaveManager::SetStorePath("front-door-bench-store.db");
        }
        Application::SetHeadless(false); // the window's slices of loading
        GlobalVariables::ResetToProcessStart();
        Singleton<GameSettings>::ResetForNewWorld();
        Singleton<SaveManager>::ResetForNewWorld();
        Singleton<SoundEffectsManager>::ResetForNewWorld();
        Screen::SetSize({1280, 720});
        world = std::make_unique<World>(7);
        world->MakeCurrent();
        device = RenderDevice::CreateOffscreen(1280, 720);
        systems = std::make_unique<EngineSystems>(*world, true, device.get());
        scenes = std::make_unique<SceneManager>(*world);
    }
    ~FrontDoorBenchWorld() {
        world->UnloadScene();
        scenes.reset();
        systems.reset();
        world.reset();
    }
    void Frame() {
        world->Step();
        systems->Render()->RenderFrame();
    }
    int MenuToMatch() {
        scenes->LoadScene(FrontDoorScenes::kMainMenuScene);
        for (int i = 0; i < 20; ++i)
            Frame();
        world->FindObjectOfType<MainMenuHandler>()->StartGame(3);
        int frames = 0;
        while (scenes->ActiveSceneName() != GameWorldScene::kSceneName && frames < 10000) {
            Frame();
            ++frames;
        }
        Frame(); // the match's first frame
        return frames;
    }
};

void BM_ConsentInteractive(benchmark::State& state) {
    const bool warm = state.range(0) == 1;
    std::unique_ptr<FrontDoorBenchWorld> kept;
    for (auto _ : state) {
        state.PauseTiming();
        if (!warm || !kept) kept = std::make_unique<FrontDoorBenchWorld>();
        if (warm) kept->scenes->LoadScene(FrontDoorScenes::kConsentScene); // read once, outside the timing
        state.ResumeTiming();
        kept->scenes->LoadScene(FrontDoorScenes::kConsentScene);
        kept->Frame();
    }
}
BENCHMARK(BM_ConsentInteractive)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MenuToFirstMatchFrame(benchmark::State& state) {
    const bool warm = state.range(0) == 1;
    std::unique_ptr<FrontDoorBenchWorld> kept;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!warm || !kept) {
            kept = std::make_unique<FrontDoorBenchWorld>();
            if (warm) kept->MenuToMatch(); // the match's data read once, outside the timing
        }
        kept->scenes->LoadScene(FrontDoorScenes::kMainMenuScene);
        for (int i = 0; i < 20; ++i)
            kept->Frame();
        state.ResumeTiming();
        kept->world->FindObjectOfType<MainMenuHandler>()->StartGame(3);
        frames = 0;
        while (kept->scenes->ActiveSceneName() != GameWorldScene::kSceneName && frames < 10000) {
            kept->Frame();
            ++frames;
        }
        kept->Frame();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_MenuToFirstMatchFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
