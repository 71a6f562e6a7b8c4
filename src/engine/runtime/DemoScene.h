#pragma once
// "_Scenes/Demo", the engine's demo scene, built from data: every file of data/demo/ goes through the
// ObjectLoader (in name order), and the template "_Scenes/Demo" among them is the scene: a camera and a
// backdrop, a rigged figure (data/anim/demo/) that DemoFigure walks, swings and lets die, and a screen-space
// canvas (DemoHud) with a button, a cooldown, a scroll view and a Chinese label with colour tags. It needs
// the engine's types (RegisterEngineTypes) and looks alive with the engine's systems (EngineSystems).
// The data is loaded into the World's templates on the first build and reused by later loads.
#include <string>

namespace tf {

class World;

class DemoScene {
public:
    static constexpr const char* kSceneName = "_Scenes/Demo";

    // Registers the scene with the SceneManager.
    static void Register();
    // Builds the scene into `world` (throws DataError for bad data, naming the file and the field).
    static void Build(World& world);
    // Loads the demo's templates from `folder` unless they are there already.
    static void LoadData(World& world, const std::string& folder);
    static std::string DefaultDataFolder(); // <data folder>/demo
};

} // namespace tf
