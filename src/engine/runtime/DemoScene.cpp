/*
 * Loads the demo's templates on demand and instantiates the one named kSceneName. Register only
 * hands the SceneManager a callback; the data is read when that callback runs Build.
 */
#include "engine/runtime/DemoScene.h"
#include "engine/core/Paths.h"

#include "engine/core/DataError.h"
#include "engine/core/ObjectLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace tf {

void DemoScene::Register() {
    SceneManager::RegisterScene(kSceneName, [](World& world) { Build(world); });
}

std::string DemoScene::DefaultDataFolder() {
    std::string folder = Paths::DataDir();
    folder.append("/demo");
    return folder;
}

void DemoScene::LoadData(World& world, const std::string& folder) {
    if (world.FindTemplate(kSceneName)) return;
    ObjectLoader loader(world);
    loader.LoadFolder(folder);
    // A folder can load without providing the scene's template, so it is looked up again. Build
    // dereferences its own lookup unchecked and relies on this throw.
    if (!world.FindTemplate(kSceneName)) {
        std::string expected = "a template named \"";
        expected.append(kSceneName).push_back('"');
        throw DataError(folder, "", expected, "none");
    }
}

void DemoScene::Build(World& world) {
    LoadData(world, DefaultDataFolder());
    world.Instantiate(*world.FindTemplate(kSceneName));
}

} // namespace tf
