#include "game/scenes/GameWorldScene.h"
#include "engine/core/Paths.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/DataError.h"
#include "engine/core/ObjectLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/presentation/hud/BarTypes.h"
#include "game/presentation/publisher/PublisherTypes.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/speech/SpeechSceneTypes.h"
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
    return tf::Paths::DataDir();
}

void GameWorldScene::Register() {
    RegisterGameTypes();
    SceneManager::RegisterScene(kSceneName, [](World& world) { Build(world); });
    // An asynchronous load (the menu's) reads the data one file per frame.
    SceneManager::SetScenePreparer(kSceneName, [](World& world) { return Prepare(world, DefaultDataDir()); });
}

namespace {

std::vector<std::string> GameWorldSceneJsonFiles(const std::string& folder, bool recursive) {
    std::vector<std::string> files;
    std::error_code ec;
    if (recursive) {
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().extension() == ".json") // a folder named like a file is reported by LoadFile
                files.push_back(it->path().string());
    } else {
        for (auto it = std::filesystem::directory_iterator(folder, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
            if (it->path().extension() == ".json") // a folder named like a file is reported by LoadFile
                files.push_back(it->path().string());
    }
    if (ec) throw DataError(folder, "", "a readable folder", ec.message());
    std::sort(files.begin(), files.end());
    return files;
}

void GameWorldSceneCheckTemplates(
    World& world, const std::string& folder,
    const std::vector<std::pair<std::string, std::vector<GameObject*>>>& loaded) {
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

void GameWorldSceneCheckMatch(World& world, const std::string& dataDir,
                              const std::map<std::string, std::string>& aiFiles) {
    GameObject* scene = world.FindTemplate(GameWorldScene::kSceneName);
    const std::string file = dataDir + "/match";
    if (!scene)
        throw DataError(file, "", "a template named \"" + std::string(GameWorldScene::kSceneName) + "\"",
                        "none");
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

// Milliseconds of loading per displayed frame in a window.
constexpr int kSliceBudgetMs = 10;

// The match data read in slices: one data file per step, then the checks.
struct GameWorldSceneLoad {
    GameWorldSceneLoad(World& w, std::string dir) : world(w), dataDir(std::move(dir)), loader(w) {}
    World& world;
    std::string dataDir;
    ObjectLoader loader;
    std::vector<std::string> templateFiles, interfaceFiles, matchFiles;
    std::vector<std::pair<std::string, std::vector<GameObject*>>> templates;
    std::vector<GameObject*> interface;
    std::vector<GameObject*>
        speech;         // the general's speech scene (data/speech/): the bubble and the cinema bars
    size_t uiFiles = 0; // interfaceFiles: data/ui/ first, then data/speech/
    size_t stage = 0, next = 0;
    bool done = false;

    size_t TotalSteps() const { return 3 + templateFiles.size() + interfaceFiles.size() + matchFiles.size(); }
    size_t StepsDone() const { return stage == 0 ? 0 : std::min(TotalSteps(), 1 + next); }
    // One slice; answers the share done.
    float Step() {
        if (done) return 1;
        if (stage == 0) {
            templateFiles = GameWorldSceneJsonFiles(dataDir + "/templates", true);
            interfaceFiles = GameWorldSceneJsonFiles(dataDir + "/ui", false);
            uiFiles = interfaceFiles.size();
            for (auto& f : GameWorldSceneJsonFiles(dataDir + "/speech", false))
                interfaceFiles.push_back(f);
            matchFiles = GameWorldSceneJsonFiles(dataDir + "/match", false);
            stage = 1;
            return Share();
        }
        const size_t t = templateFiles.size(), u = interfaceFiles.size(), m = matchFiles.size();
        if (next < t) {
            templates.emplace_back(templateFiles[next], loader.LoadFile(templateFiles[next]));
        } else if (next == t) {
            // References between the templates are resolved once all are loaded.
            loader.Finish();
            GameWorldSceneCheckTemplates(world, dataDir + "/templates", templates);
        } else if (next < t + 1 + u) {
            const size_t i = next - t - 1;
            auto roots = loader.LoadFile(interfaceFiles[i]);
            auto& into = i < uiFiles ? interface : speech;
            into.insert(into.end(), roots.begin(), roots.end());
        } else if (next == t + 1 + u) {
            // The interface: the HUD and its menus, which the match presentation's hudPrefab names.
            loader.Finish();
            ValidateBarTemplates(interface, dataDir + "/ui");
            ValidateSpeechTemplates(speech, dataDir + "/speech");
        } else if (next < t + 2 + u + m) {
            loader.LoadFile(matchFiles[next - t - 2 - u]);
        } else {
            loader.Finish();
            // The AI: opponent controllers and their scripts, the bot profiles.
            // The publisher stand-in's pages and the reward-box screens (data/publisher/*.json).
            loader.LoadFolder(dataDir + "/publisher");
            loader.Finish();
            PreparePublisherTemplates(world);
            auto aiFiles = AIDataLoader::Load(world, dataDir + "/ai");
            GameWorldSceneCheckMatch(world, dataDir, aiFiles);
            done = true;
            return 1;
        }
        ++next;
        return Share();
    }
    float Share() const {
        return std::min(0.99f, static_cast<float>(StepsDone()) / static_cast<float>(TotalSteps()));
    }
};

} // namespace

SceneManager::Step GameWorldScene::Prepare(World& world, const std::string& dataDir) {
    if (world.FindTemplate(kSceneName)) return [] { return 1.0f; };
    auto load = std::make_shared<GameWorldSceneLoad>(world, dataDir);
    return [load] {
        // Headless, one file per frame (the same frames every run); in a window, as many as fit in a few
        // milliseconds, so the load is quick and the window still draws every frame.
        if (Application::IsHeadless()) return load->Step();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSliceBudgetMs);
        float done = load->Step();
        while (done < 1 && std::chrono::steady_clock::now() < until)
            done = load->Step();
        return done;
    };
}

void GameWorldScene::LoadData(World& world, const std::string& dataDir) {
    if (world.FindTemplate(kSceneName)) return;
    GameWorldSceneLoad load(world, dataDir);
    while (load.Step() < 1) {
    }
}

void GameWorldScene::Build(World& world) {
    LoadData(world, DefaultDataDir());
    // The scene template only groups the scene's objects: each of them becomes a root of the world, as in any
    // scene, so that what a collider belongs to (its root: the ground, a team) is that object, not the scene.
    GameObject* scene = world.Instantiate(*world.FindTemplate(kSceneName));
    // A run that draws nothing gets no interface: the match presentation finds no HUD to make (its Awake,
    // held back until the scene is built, has not run yet). The match itself does not change.
    if (Application::DrawsNothing())
        if (MatchPresentation* presentation = scene->GetComponentInChildren<MatchPresentation>(true))
            presentation->hudPrefab = {};
    const std::vector<Transform*> objects = scene->transform().Children();
    for (Transform* object : objects)
        object->SetParent(nullptr, true);
    world.Destroy(scene);
    if (!MatchHarness::PendingSetup().empty())
        world.CreateObject("ScenarioWorldSpeed")->AddComponent<ScenarioWorldSpeed>();
}

} // namespace tf::game
