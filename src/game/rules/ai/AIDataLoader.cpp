/*
 * Loads the AI templates from a folder of json files, checks them, and puts a copy of the
 * AIController on a match's AI team. Load comes first and returns which file each root template
 * came from; AttachToMatch takes that map so its errors can name the file. Checks that depend on
 * the match, such as the number of tower blocks, wait for AttachToMatch. Bad data ends either step
 * with a DataError.
 */
#include "game/rules/ai/AIDataLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/ObjectLoader.h"
#include "engine/core/World.h"
#include "game/rules/ai/AIController.h"
#include "game/rules/ai/BotPlayer.h"
#include "game/rules/ai/DefaultAI.h"
#include "game/rules/ai/GeneralsAIScript.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/turrets/TurretManager.h"

namespace tf::game {

namespace {
// The fallback lets an error name some origin even for a template that is not in the map.
std::string FileOf(const std::map<std::string, std::string>& files, const std::string& name,
                   const std::string& fallback) {
    auto it = files.find(name);
    return it != files.end() ? it->second : fallback;
}

// A general's data names every field of his controller (DataFields): a general is never played with a
// value he was not given. Walks the file's templates and their children.
void AIDataLoaderCheckGeneralFields(const nlohmann::json& object, const std::string& file,
                                    const std::string& path) {
    if (!object.is_object()) return;
    if (auto comps = object.find("components"); comps != object.end() && comps->is_array())
        for (size_t i = 0; i < comps->size(); ++i) {
            const nlohmann::json& c = (*comps)[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
            // DataFields is called on an instance, so a throwaway one is created to ask the
            // concrete type for its list. The IsA test is what makes the static_cast below valid,
            // and unknown types are skipped here.
            const TypeInfo* type = TypeRegistry::Instance().Find(c["type"].get<std::string>());
            if (!type || !type->IsA(GeneralsAIScript::StaticType()) || !type->CanCreate()) continue;
            auto probe = type->Create();
            const auto* general = static_cast<const GeneralsAIScript*>(probe.get());
            // Looks for the key in the raw json, because a loaded component cannot show whether a
            // value was given or is just its default. A missing field is reported as, for example,
            // "/templates/0/components/2/" followed by its name.
            for (const std::string& field : general->DataFields())
                if (!c.contains(field))
                    throw DataError(file, path + "/components/" + std::to_string(i) + "/" + field,
                                    "the general's " + field, "nothing (the field is missing)");
        }
    if (auto kids = object.find("children"); kids != object.end() && kids->is_array())
        for (size_t i = 0; i < kids->size(); ++i)
            AIDataLoaderCheckGeneralFields((*kids)[i], file, path + "/children/" + std::to_string(i));
}

void AIDataLoaderCheckGeneralFile(const std::string& file) {
    std::ifstream in(file);
    // With exceptions turned off, unreadable text gives a discarded value instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return; // the object loader has reported it already
    auto templates = doc.find("templates");
    if (templates == doc.end() || !templates->is_array()) return;
    for (size_t i = 0; i < templates->size(); ++i)
        AIDataLoaderCheckGeneralFields((*templates)[i], file, "/templates/" + std::to_string(i));
}
} // namespace

std::map<std::string, std::string> AIDataLoader::Load(World& world, const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back(entry.path().string());
    // Directory iteration has no fixed order. Sorting makes the load order the same on every
    // machine, and with it the first error reported and the file recorded for a root name used
    // twice, where the later path wins.
    std::sort(paths.begin(), paths.end());
    ObjectLoader loader(world);
    std::map<std::string, std::string> files;
    for (const std::string& path : paths)
        for (GameObject* root : loader.LoadFile(path))
            files[root->name] = path;
    // Runs once, after the last file is loaded and before any template is looked up or checked.
    loader.Finish();
    for (const std::string& path : paths)
        AIDataLoaderCheckGeneralFile(path);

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
                    // Keeps populations one level deep. It also refuses a bot that lists its own
                    // template as a profile, since that template has a population.
                    if (!memberBot->population.empty())
                        throw DataError(file, at, "a profile without a population of its own",
                                        "\"" + profile + "\", which has one");
                }
            }
    return files;
}

// Needs the templates from Load to be in the world. The checks run on each call, even when the
// team already has its controller.
void AIDataLoader::AttachToMatch(World& world, GameObject& sceneTemplate,
                                 const std::map<std::string, std::string>& files) {
    GameObject* setup = world.FindTemplate(kControllerTemplate);
    const AIController* controller = setup ? setup->GetComponent<AIController>() : nullptr;
    if (!controller) throw DataError("ai", "", "a template \"AIController\"", "none");
    GameManager* gm = sceneTemplate.GetComponentInChildren<GameManager>(true);
    Team* ai = gm ? gm->AI.Get() : nullptr;
    if (!ai) throw DataError(sceneTemplate.name, "/GameManager/AI", "the AI team", "none");
    const TurretManager* towers = ai->turretManager.Get();
    // The count of tower blocks is the limit handed to the scripts' checks: a column of 3 gives 3,
    // and a team without a column gives 0.
    int maxSpot = towers ? static_cast<int>(towers->towers.size()) : 0;
    // Every script of the opponents table, with the tower blocks of this match's AI column.
    const Opponents& table = controller->opponentAI;
    // Written out by hand, so an opponent added to the table must be added here too or its script
    // goes unchecked. Empty slots are skipped below.
    const Ref<GameObject>* slots[] = {&table.DefaultAI,  &table.bromAI,        &table.generalGerardAI,
                                      &table.hannibalAI, &table.ramnificentAI, &table.gongasAI,
                                      &table.hadesAI,    &table.leonAI,        &table.rasputinAI,
                                      &table.stalinAI,   &table.voltAI};
    for (const Ref<GameObject>* slot : slots) {
        const GameObject* t = slot->Get();
        if (!t) continue;
        // A template is checked as a DefaultAI first and as a general's script otherwise; one with
        // neither component is passed over. For a general the path carries the name of his
        // concrete type.
        if (const DefaultAI* script = t->GetComponent<DefaultAI>())
            script->Validate(FileOf(files, t->name, "ai"), "/" + t->name + "/DefaultAI", maxSpot);
        else if (const GeneralsAIScript* general = t->GetComponent<GeneralsAIScript>())
            general->Validate(FileOf(files, t->name, "ai"), "/" + t->name + "/" + general->Type().Name(),
                              maxSpot);
    }

    GameObject& side = ai->gameObject();
    // Keeps a second call for the same scene template from adding another controller, which would
    // play a second opponent.
    if (side.GetComponent<AIController>()) return; // already attached
    // The team gets a clone, so the loaded template stays unchanged for further matches. The link
    // set on the team afterwards is how the fallen base reaches ReleaseTheGeneral.
    auto* attached = static_cast<AIController*>(side.AddComponent(controller->CloneComponent()));
    ai->aiController = attached;
}

} // namespace tf::game
