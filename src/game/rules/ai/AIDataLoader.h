#pragma once
// AIDataLoader: loads the AI's data (data/ai/*.json: the opponent controller templates with their scripts,
// the "AIController" template carrying the opponents table, the bot profiles "BotPlayer.<name>"), checks
// it, and puts the AIController on the AI team of the match scene template.
#include <map>
#include <string>

namespace tf {
class World;
class GameObject;
} // namespace tf

namespace tf::game {

class AIDataLoader {
public:
    static constexpr const char* kControllerTemplate = "AIController";
    static constexpr const char* kBotTemplatePrefix = "BotPlayer.";

    // Loads every *.json of `folder` into the World's templates and checks them (throws DataError naming
    // the file and the field). Answers the file each template came from.
    static std::map<std::string, std::string> Load(World& world, const std::string& folder);
    // Adds a copy of the "AIController" template's controller to the AI team of `sceneTemplate` (the team
    // the match controller names as AI) and links the team to it; checks the scripts' tower blocks against
    // that team's column. `files` as answered by Load. Throws DataError.
    static void AttachToMatch(World& world, GameObject& sceneTemplate,
                              const std::map<std::string, std::string>& files);
};

} // namespace tf::game
