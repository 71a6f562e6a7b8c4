#include "game/scenes/GameWorldScene.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/DataError.h"
#include "engine/core/ObjectLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/presentation/hud/BarTypes.h"
#include "game/rules/ai/AIDataLoader.h"
#include "game/rules/core/DataHandler.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/spells/BaseSpell.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/units/DoorUnit.h"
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
    // Templates: every file below templates/, subfolders included (projectiles/, bases/, turrets/...), in
    // path order; references between them are resolved once all are loaded.
    {
        const std::string folder = dataDir + "/templates";
        std::vector<std::string> files;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".json")
                files.push_back(it->path().string());
        if (ec) throw DataError(folder, "", "a readable folder", ec.message());
        std::sort(files.begin(), files.end());
        std::vector<std::pair<std::string, std::vector<GameObject*>>> loaded;
        for (const std::string& f : files)
            loaded.emplace_back(f, loader.LoadFile(f));
        loader.Finish();
        // Health bars and damage numbers (the units' bar template) are checked field by field.
        for (const auto& [f, roots] : loaded)
            ValidateBarTemplates(roots, f);
        // Every base carries its full health for each of the seven ages.
        for (const auto& [name, t] : world.Templates())
            if (const DoorUnit* base = t->GetComponent<DoorUnit>()) {
                const std::string field = "/" + name + "/DoorUnit/maxHpPerAge";
                if (base->maxHpPerAge.size() != DataHandler::kAgeCount)
                    throw DataError(folder, field, std::to_string(DataHandler::kAgeCount) + " entries",
                                    std::to_string(base->maxHpPerAge.size()) + " entries");
                for (size_t i = 0; i < base->maxHpPerAge.size(); ++i)
                    if (base->maxHpPerAge[i] <= 0)
                        throw DataError(folder, field + "/" + std::to_string(i), "a health above 0",
                                        std::to_string(base->maxHpPerAge[i]));
            }
    }
    // The interface: the HUD and its menus (data/ui/*.json), which the match controller's hudPrefab names.
    const std::vector<GameObject*> interface = loader.LoadFolder(dataDir + "/ui");
    loader.LoadFolder(dataDir + "/match");
    loader.Finish();
    ValidateBarTemplates(interface, dataDir + "/ui");
    // The AI: opponent controllers and their scripts, the bot profiles.
    auto aiFiles = AIDataLoader::Load(world, dataDir + "/ai");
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
    // Each team's spell table: one spell object per age, cast in the team's WorldSpellHandler.
    std::vector<SpellManager*> spellTables;
    scene->GetComponentsInChildren(spellTables, true);
    for (const SpellManager* spells : spellTables) {
        const std::string at = "/" + spells->gameObject().name + "/SpellManager";
        if (!spells->worldSpell) throw DataError(file, at + "/worldSpell", "a WorldSpellHandler", "none");
        if (spells->spells.size() != SpellManager::kAgeCount)
            throw DataError(file, at + "/spells", "7 spells",
                            std::to_string(spells->spells.size()) + " entries");
        for (size_t i = 0; i < spells->spells.size(); ++i) {
            const GameObject* spell = spells->spells[i].spell.Get();
            if (!spell || !spell->GetComponent<BaseSpell>())
                throw DataError(file, at + "/spells/" + std::to_string(i) + "/spell",
                                "a spell template with a BaseSpell component", spell ? spell->name : "none");
        }
    }
    // The opponent driver goes on the AI team.
    AIDataLoader::AttachToMatch(world, *scene, aiFiles);
}

void GameWorldScene::Build(World& world) {
    LoadData(world, DefaultDataDir());
    // The scene template only groups the scene's objects: each of them becomes a root of the world, as in any
    // scene, so that what a collider belongs to (its root: the ground, a team) is that object, not the scene.
    GameObject* scene = world.Instantiate(*world.FindTemplate(kSceneName));
    // A run that draws nothing gets no interface: the match controller finds no HUD to make (its Awake, held
    // back until the scene is built, has not run yet). The match itself does not change.
    if (Application::DrawsNothing())
        if (GameManager* manager = scene->GetComponentInChildren<GameManager>(true)) manager->hudPrefab = {};
    const std::vector<Transform*> objects = scene->transform().Children();
    for (Transform* object : objects)
        object->SetParent(nullptr, true);
    world.Destroy(scene);
    if (!MatchHarness::PendingSetup().empty())
        world.CreateObject("ScenarioWorldSpeed")->AddComponent<ScenarioWorldSpeed>();
}

} // namespace tf::game
