/*
 * Registers a builder for each scene around the match and builds them from template data. The
 * first build in a World reads the files; later builds find the template already there and only
 * instantiate it.
 */
#include "game/scenes/FrontDoorScenes.h"

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectLoader.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/presentation/publisher/PublisherTypes.h"
#include "game/scenes/GameTypes.h"

namespace tf::game {

void FrontDoorScenes::Register() {
    // Comes first so that the component types are registered before any scene builder can run.
    RegisterGameTypes();
    SceneManager::RegisterScene(kConsentScene,
                                [](World& w) { Build(w, kConsentScene, "publisher/consent"); });
    SceneManager::RegisterScene(kSplashScene, [](World& w) { Build(w, kSplashScene, "publisher/splash"); });
    SceneManager::RegisterScene(kMainMenuScene, [](World& w) {
        LoadPublisherStandIn(w);
        Build(w, kMainMenuScene, "menu");
    });
}

void FrontDoorScenes::LoadPublisherStandIn(World& world) {
    // The template doubles as the mark that the pages are loaded, so a return to the menu in the
    // same World skips the file.
    if (world.FindTemplate("PublisherStandIn")) return;
    ObjectLoader loader(world);
    loader.LoadFile(tf::Paths::DataDir() + "/publisher/stand_in.json");
    loader.Finish();
    PreparePublisherTemplates(world);
}

void FrontDoorScenes::Build(World& world, const std::string& sceneName, const std::string& folder) {
    if (!world.FindTemplate(sceneName)) {
        const std::string dir = tf::Paths::DataDir() + "/" + folder;
        ObjectLoader loader(world);
        loader.LoadFolder(dir);
        // Stops with the folder and the expected name when the data lacks the template, which the
        // Instantiate call below dereferences.
        if (!world.FindTemplate(sceneName))
            throw DataError(dir, "", "a template named \"" + sceneName + "\"", "none");
    }
    GameObject* scene = world.Instantiate(*world.FindTemplate(sceneName));
    // Works on a copy of the list, because SetParent takes each object out of the parent's
    // children during the loop.
    const std::vector<Transform*> objects = scene->transform().Children();
    for (Transform* object : objects)
        object->SetParent(nullptr, true);
    // Only after the children have become roots, or they would be destroyed together with their
    // group.
    world.Destroy(scene);
}

} // namespace tf::game
