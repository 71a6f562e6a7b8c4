/*
 * Connects the AI to the scenario harness: it adds the "player" and "until" fields and registers
 * callbacks for scene setup, the stop check, the end line and the state dumps. The scene hook
 * creates the MatchTally, and the later callbacks look it up in the world again instead of holding
 * a pointer. When the scenario names a player, the same hook puts a copy of a template's BotPlayer
 * on the player's team.
 */
#include "game/ai/AIHarness.h"

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/harness/ScenarioParser.h"
#include "engine/harness/SimRunner.h"
#include "engine/harness/StateDump.h"
#include "game/ai/AIController.h"
#include "game/ai/AIDataLoader.h"
#include "game/ai/BotPlayer.h"
#include "game/ai/DefaultAI.h"
#include "game/ai/MatchTally.h"
#include "game/core/GameManager.h"
#include "game/core/Team.h"

namespace tf::game {

using nlohmann::json;

namespace {
const std::vector<std::string> kProfiles = {"balanced", "rush", "turtle"};
const char* kPlayerExpected = "\"bot\" or {\"bot\": \"balanced\" | \"rush\" | \"turtle\"}";

void CheckPlayer(const json& value, const std::string& path, const ScenarioField::Check& check) {
    if (value.is_string()) {
        if (value.get<std::string>() != "bot") check.Fail(path, kPlayerExpected, value);
        return;
    }
    // Requiring exactly one key also rejects extra ones, so {"bot": "rush", "level": 2} fails.
    if (!value.is_object() || value.size() != 1 || !value.contains("bot"))
        check.Fail(path, kPlayerExpected, value);
    // Indexing a const json with a missing key is undefined behaviour, so this line relies on the
    // test above having left through Fail.
    const json& profile = value["bot"];
    if (!profile.is_string() ||
        std::find(kProfiles.begin(), kProfiles.end(), profile.get<std::string>()) == kProfiles.end())
        check.Fail(path + "/bot", "one of balanced, rush, turtle", profile);
}

MatchTally* FindTally(World& world) {
    return world.FindObjectOfType<MatchTally>(true);
}
} // namespace

// The short form "bot" carries no profile and gets kDefaultProfile, while {"bot": "rush"} gives
// "rush". The type of the inner value is not tested here, since CheckPlayer accepts only strings.
std::string AIHarness::ProfileOf(const json& player) {
    if (player.is_object() && player.contains("bot")) return player["bot"].get<std::string>();
    return kDefaultProfile;
}

// Returns false when the world has no GameManager or the manager has no player team. A missing
// template, or one without a BotPlayer, is a data error and throws instead.
bool AIHarness::AttachBot(World& world, const std::string& profile) {
    GameManager* gm = world.FindObjectOfType<GameManager>();
    Team* player = gm ? gm->player.Get() : nullptr;
    if (!player) return false;
    std::string name = AIDataLoader::kBotTemplatePrefix + profile;
    const GameObject* t = world.FindTemplate(name);
    const BotPlayer* bot = t ? t->GetComponent<BotPlayer>() : nullptr;
    if (!bot) throw DataError("data/ai", "/" + name, "a template with a BotPlayer", "none");
    // A BotPlayer already on the team is kept, so a second call neither adds another nor changes
    // the profile.
    if (!player->GetComponent<BotPlayer>()) player->gameObject().AddComponent(bot->CloneComponent());
    return true;
}

// Gives a null value, not an empty object, when the world has no DefaultAI.
json AIHarness::DumpScript(World& world) {
    const DefaultAI* script = world.FindObjectOfType<DefaultAI>();
    if (!script) return json();
    json s;
    s["currentAge"] = script->currentAge;
    s["currentEvent"] = script->currentEvent;
    s["elapsedTime"] = script->elapsedTime;
    s["eventTimer"] = script->eventTimer;
    s["difficultyDifference"] = script->difficultyDifference;
    s["unitTimer"] = script->unitTimer;
    s["spawnUnits"] = script->spawnUnits;
    return s;
}

void AIHarness::Register() {
    ScenarioParser::AddField(ScenarioField::Any("player", "who plays the player's side: a bot with a profile")
                                 .With(CheckPlayer)
                                 .Expecting(kPlayerExpected));
    ScenarioParser::AddField(ScenarioField::String(
        "until", "end the run when the match ends (\"seconds\" is the cap)", {"gameOver"}));

    SimRunner::RegisterSceneHook("ai", [](World& world, const Scenario& s) {
        // Scenes without a GameManager get no tally, which is why each callback below copes with a
        // null one.
        if (!world.FindObjectOfType<GameManager>()) return;
        // Created whether or not a player is given, so "until" and the dumps also work in a match
        // without a bot.
        world.CreateObject("MatchTally")->AddComponent<MatchTally>();
        if (const json& player = s.Get("player"); !player.is_null()) AttachBot(world, ProfileOf(player));
    });
    // Asks to stop only if the scenario set "until" to "gameOver" and the tally has seen the match
    // end; a missing tally counts as not over.
    SimRunner::RegisterStopCheck("gameOver", [](World& world, const Scenario& s) {
        const json& until = s.Get("until");
        if (!until.is_string() || until.get<std::string>() != "gameOver") return false;
        const MatchTally* tally = FindTally(world);
        return tally && tally->over;
    });
    SimRunner::RegisterEndLineProvider("match", [](World& world, const Scenario&) -> json {
        const MatchTally* tally = FindTally(world);
        return tally ? tally->Summary() : json();
    });
    StateDump::RegisterProvider("aiScript", [](World& w) -> json { return DumpScript(w); });
    StateDump::RegisterProvider("tally", [](World& w) -> json {
        const MatchTally* tally = FindTally(w);
        return tally ? tally->Summary() : json();
    });
}

} // namespace tf::game
