#include "game/scenes/GameWorldScene.h"

#include "engine/core/DataError.h"
#include "engine/core/ObjectLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/core/DataHandler.h"
#include "game/scenes/GameTypes.h"
#include "game/scenes/MatchHarness.h"
#include "game/scenes/ScenarioWorldSpeed.h"

namespace tf::game {

std::string GameWorldScene::DefaultDataDir() {
    return TF_DATA_DIR;
}

void GameWorldScene::Register() {
    RegisterGameTypes();
    SceneManager::RegisterScene(kSceneName, [](World& world) { Build(world); });
}

void GameWorldScene::LoadData(World& world, const std::string& dataDir) {
    if (world.FindTemplate(kSceneName)) return;
    ObjectLoader loader(world);
    loader.LoadFolder(dataDir + "/templates");
    loader.LoadFolder(dataDir + "/match");
    GameObject* scene = world.FindTemplate(kSceneName);
    const std::string file = dataDir + "/match";
    if (!scene) throw DataError(file, "", "a template named \"" + std::string(kSceneName) + "\"", "none");
    // Every age needs its five unit templates.
    DataHandler* table = scene->GetComponentInChildren<DataHandler>(true);
    if (!table) throw DataError(file, "/GameManager", "a DataHandler component", "none");
    if (table->ages.size() != DataHandler::kAgeCount)
        throw DataError(file, "/GameManager/DataHandler/ages", "7 ages",
                        std::to_string(table->ages.size()) + " entries");
    static const char* kTypes[] = {"Support", "Infantry", "AntiArmor", "Armored", "Special"};
    for (size_t i = 0; i < table->ages.size(); ++i) {
        const DataHandler::Age& a = table->ages[i];
        const Ref<GameObject>* slots[] = {&a.Support, &a.Infantry, &a.AntiArmor, &a.Armored, &a.Special};
        for (int k = 0; k < 5; ++k)
            if (!*slots[k])
                throw DataError(file, "/GameManager/DataHandler/ages/" + std::to_string(i) + "/" + kTypes[k],
                                "a unit template", "none");
    }
}

void GameWorldScene::Build(World& world) {
    MatchHarness::ApplyBeforeBuild();
    LoadData(world, DefaultDataDir());
    world.Instantiate(*world.FindTemplate(kSceneName));
    if (MatchHarness::PendingSetup().contains("worldSpeed"))
        world.CreateObject("ScenarioWorldSpeed")->AddComponent<ScenarioWorldSpeed>();
}

} // namespace tf::game
