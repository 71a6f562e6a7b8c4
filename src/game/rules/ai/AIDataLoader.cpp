#include "game/rules/ai/AIDataLoader.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/ObjectLoader.h"
#include "engine/core/World.h"
#include "game/rules/ai/AIController.h"
#include "game/rules/ai/BotPlayer.h"
#include "game/rules/ai/DefaultAI.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/turrets/TurretManager.h"

namespace tf::game {

namespace {
std::string FileOf(const std::map<std::string, std::string>& files, const std::string& name,
                   const std::string& fallback) {
    auto it = files.find(name);
    return it != files.end() ? it->second : fallback;
}
} // namespace

std::map<std::string, std::string> AIDataLoader::Load(World& world, const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    ObjectLoader loader(world);
    std::map<std::string, std::string> files;
    for (const std::string& path : paths)
        for (GameObject* root : loader.LoadFile(path))
            files[root->name] = path;
    loader.Finish();

    GameObject* setup = world.FindTemplate(kControllerTemplate);
    if (!setup || !setup->GetComponent<AIController>())
        throw DataError(folder, "",
                        "a template \"" + std::string(kControllerTemplate) + "\" with an AIController",
                        setup ? "one without an AIController" : "none");
    setup->GetComponent<AIController>()->opponentAI.Validate(FileOf(files, kControllerTemplate, folder),
                                                             "/AIController/opponentAI");
    for (const auto& [name, file] : files)
        if (GameObject* t = world.FindTemplate(name))
            if (const BotPlayer* bot = t->GetComponent<BotPlayer>()) {
                bot->Validate(file, "/" + name + "/BotPlayer");
                // A population names whole profiles, each a bot template without a population of its own.
                for (size_t i = 0; i < bot->population.size(); ++i) {
                    const std::string& profile = bot->population[i].profile;
                    const GameObject* member = world.FindTemplate(profile);
                    const BotPlayer* memberBot = member ? member->GetComponent<BotPlayer>() : nullptr;
                    const std::string at =
                        "/" + name + "/BotPlayer/population/" + std::to_string(i) + "/profile";
                    if (!memberBot)
                        throw DataError(file, at, "the name of a template with a BotPlayer",
                                        "\"" + profile + "\"");
                    if (!memberBot->population.empty())
                        throw DataError(file, at, "a profile without a population of its own",
                                        "\"" + profile + "\", which has one");
                }
            }
    return files;
}

void AIDataLoader::AttachToMatch(World& world, GameObject& sceneTemplate,
                                 const std::map<std::string, std::string>& files) {
    GameObject* setup = world.FindTemplate(kControllerTemplate);
    const AIController* controller = setup ? setup->GetComponent<AIController>() : nullptr;
    if (!controller) throw DataError("ai", "", "a template \"AIController\"", "none");
    GameManager* gm = sceneTemplate.GetComponentInChildren<GameManager>(true);
    Team* ai = gm ? gm->AI.Get() : nullptr;
    if (!ai) throw DataError(sceneTemplate.name, "/GameManager/AI", "the AI team", "none");
    const TurretManager* towers = ai->turretManager.Get();
    int maxSpot = towers ? static_cast<int>(towers->towers.size()) : 0;
    // Every script of the opponents table, with the tower blocks of this match's AI column.
    const Opponents& table = controller->opponentAI;
    const Ref<GameObject>* slots[] = {&table.DefaultAI,  &table.bromAI,        &table.generalGerardAI,
                                      &table.hannibalAI, &table.ramnificentAI, &table.gongasAI,
                                      &table.hadesAI,    &table.leonAI,        &table.rasputinAI,
                                      &table.stalinAI,   &table.voltAI};
    for (const Ref<GameObject>* slot : slots)
        if (const GameObject* t = slot->Get())
            if (const DefaultAI* script = t->GetComponent<DefaultAI>())
                script->Validate(FileOf(files, t->name, "ai"), "/" + t->name + "/DefaultAI", maxSpot);

    GameObject& side = ai->gameObject();
    if (side.GetComponent<AIController>()) return; // already attached
    auto* attached = static_cast<AIController*>(side.AddComponent(controller->CloneComponent()));
    ai->aiController = attached;
}

} // namespace tf::game
