#pragma once
// Shared by the runtime tests: the engine's types registered once, and a World with the engine's systems
// (dummy audio, no window) running the demo scene.
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/runtime/DemoScene.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"

namespace tf::test {

inline constexpr int kStepsPerSecond = 60;

struct DemoWorld {
    World world{5};
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<EngineSystems> engine;

    DemoWorld() {
        RegisterEngineTypes();
        DemoScene::Register();
        world.MakeCurrent();
        scenes = std::make_unique<SceneManager>(world);
        engine = std::make_unique<EngineSystems>(world, true);
        scenes->LoadScene(DemoScene::kSceneName);
    }
    ~DemoWorld() {
        world.UnloadScene();
        engine.reset();
        scenes.reset();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step();
    }
};

} // namespace tf::test
