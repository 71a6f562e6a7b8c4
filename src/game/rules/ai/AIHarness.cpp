/*
 * Connects the AI and the bot to the headless harness through callbacks that Register installs.
 * When a scene with a GameManager starts, the scene hook creates the MatchTally and, if the
 * scenario names a player, attaches a bot drawn with the scenario's seed. The "gameOver" stop
 * check, the "match" end line and the "tally" dump then read that one tally through FindTally. The
 * remaining providers search the World on each call and answer JSON null, or a count of 0, when
 * their object is absent.
 */
#include "game/rules/ai/AIHarness.h"

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/harness/ScenarioParser.h"
#include "engine/harness/SimRunner.h"
#include "engine/harness/StateDump.h"
#include "game/rules/ai/AIController.h"
#include "game/rules/ai/AIDataLoader.h"
#include "game/rules/ai/BotPlayer.h"
#include "game/rules/ai/DefaultAI.h"
#include "game/rules/ai/GeneralsAIScript.h"
#include "game/rules/ai/MatchTally.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/units/GeneralUnit.h"
#include "game/rules/units/Unit.h"
#include "game/rules/units/WorldDropItem.h"

namespace tf::game {

using nlohmann::json;

namespace {
const std::vector<std::string> kProfiles = {"balanced", "rush", "turtle"};
const char* kPlayerExpected = "\"bot\" or {\"bot\": \"balanced\" | \"rush\" | \"turtle\"} (or one member of "
                              "a style, \"balanced-expert\")";

// A style, or one member of a style's population: the style's name, '-', lower-case letters.
bool IsProfileName(const std::string& name) {
    // Splits at the first dash: "balanced-expert" gives the style "balanced" and the member
    // "expert". Without a dash the whole name is the style. "rush-" fails for its empty member,
    // and "rush-a-b" because a second dash is not a lower-case letter. Whether the member has a
    // template is found out only in AttachBot.
    const size_t dash = name.find('-');
    const std::string style = name.substr(0, dash);
    if (std::find(kProfiles.begin(), kProfiles.end(), style) == kProfiles.end()) return false;
    if (dash == std::string::npos) return true;
    const std::string member = name.substr(dash + 1);
    return !member.empty() &&
           std::all_of(member.begin(), member.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

void CheckPlayer(const json& value, const std::string& path, const ScenarioField::Check& check) {
    if (value.is_string()) {
        if (value.get<std::string>() != "bot") check.Fail(path, kPlayerExpected, value);
        return;
    }
    // Exactly one key is accepted, so an extra or misspelt key is reported. The test also secures
    // the lookup below: indexing a const json object with a key it lacks is undefined.
    if (!value.is_object() || value.size() != 1 || !value.contains("bot"))
        check.Fail(path, kPlayerExpected, value);
    const json& profile = value["bot"];
    if (!profile.is_string() || !IsProfileName(profile.get<std::string>()))
        check.Fail(path + "/bot", "one of balanced, rush, turtle, or a member such as balanced-expert",
                   profile);
}

// The match's tally, looked up once per World: a search walks every object, and the "gameOver" stop check
// asks every frame. The handle reads null once the tally is gone (a new match, a new World).
MatchTally* FindTally(World& world) {
    static World* cachedWorld = nullptr;
    static Ref<MatchTally> cached;
    // Both the World's address and the handle must match, because a later World could reuse the
    // address. A search that finds nothing is repeated on the next call, so a tally created
    // afterwards is still picked up.
    if (cachedWorld == &world)
        if (MatchTally* tally = cached.Get()) return tally;
    MatchTally* tally = world.FindObjectOfType<MatchTally>(true);
    cachedWorld = &world;
    cached = tally;
    return tally;
}
} // namespace

// Expects a value that has passed CheckPlayer: a "bot" member that is not a string would make get
// throw. The plain string form ends at the default profile.
std::string AIHarness::ProfileOf(const json& player) {
    if (player.is_object() && player.contains("bot")) return player["bot"].get<std::string>();
    return kDefaultProfile;
}

// Finds the style's template, lets the seed replace it by a member of its population, then clones
// that template's BotPlayer onto the player team's object. BotPlayer::Awake looks for its Team on
// its own object, so the clone has to go there and nowhere else.
bool AIHarness::AttachBot(World& world, const std::string& profile, uint64_t seed) {
    GameManager* gm = world.FindObjectOfType<GameManager>();
    Team* player = gm ? gm->player.Get() : nullptr;
    if (!player) return false;
    std::string name = AIDataLoader::kBotTemplatePrefix + profile;
    const GameObject* t = world.FindTemplate(name);
    const BotPlayer* bot = t ? t->GetComponent<BotPlayer>() : nullptr;
    if (!bot) throw DataError("data/ai", "/" + name, "a template with a BotPlayer", "none");
    // A team that already has a bot keeps it, and the call still answers true. The style's
    // template is checked before this, so an unknown profile throws even then.
    if (player->GetComponent<BotPlayer>()) return true;
    // A style with a population: this match's player is one of its profiles.
    if (std::string member = BotPlayer::DrawProfile(bot->population, seed); !member.empty()) {
        // Population entries are full template names, prefix included, because they go to
        // FindTemplate unchanged. An empty draw, from a style without a population, keeps the
        // style's own template.
        name = member;
        const GameObject* m = world.FindTemplate(name);
        bot = m ? m->GetComponent<BotPlayer>() : nullptr;
        if (!bot) throw DataError("data/ai", "/" + name, "a template with a BotPlayer", "none");
    }
    auto* attached = static_cast<BotPlayer*>(player->gameObject().AddComponent(bot->CloneComponent()));
    // The prefix is cut off again for reports: "BotPlayer.balanced-expert" is stored as
    // "balanced-expert".
    attached->profileName = name.substr(std::string(AIDataLoader::kBotTemplatePrefix).size());
    return true;
}

json AIHarness::DumpScript(World& world) {
    const DefaultAI* script = world.FindObjectOfType<DefaultAI>();
    // A default-constructed json is null, which tells a match without this script from one whose
    // clocks stand at 0.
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

json AIHarness::DumpGeneral(World& world) {
    const GeneralsAIScript* general = world.FindObjectOfType<GeneralsAIScript>();
    if (!general) return json();
    json g;
    g["state"] = EnumName(general->generalState);
    g["elapsed"] = general->elapsedTime;
    const Unit* hero = general->hero.Get();
    const GeneralUnit* heroGeneral = GeneralUnit::Of(hero);
    // The hero entry is null both when there is no hero and when the hero unit has no GeneralUnit,
    // as the ability is read from the latter.
    if (hero && heroGeneral)
        g["hero"] = {{"health", hero->health},
                     {"maxHealth", hero->startingHealth},
                     {"ability", EnumName(heroGeneral->specialAbility)},
                     {"x", hero->transform().position().x}};
    else
        g["hero"] = json();
    return g;
}

int AIHarness::CountPickUps(World& world) {
    return static_cast<int>(world.FindObjectsOfType<WorldDropItem>().size());
}

void AIHarness::Register() {
    ScenarioParser::AddField(ScenarioField::Any("player", "who plays the player's side: a bot with a profile")
                                 .With(CheckPlayer)
                                 .Expecting(kPlayerExpected));
    ScenarioParser::AddField(ScenarioField::String(
        "until", "end the run when the match ends (\"seconds\" is the cap)", {"gameOver"}));

    SimRunner::RegisterSceneHook("ai", [](World& world, const Scenario& s) {
        // Scenes without a match get neither tally nor bot, even if the scenario names a player.
        if (!world.FindObjectOfType<GameManager>()) return;
        world.CreateObject("MatchTally")->AddComponent<MatchTally>();
        // An absent "player" field reads as null, and the player's side is then left without a
        // bot.
        if (const json& player = s.Get("player"); !player.is_null())
            AttachBot(world, ProfileOf(player), s.Get("seed").get<uint64_t>());
    });
    SimRunner::RegisterStopCheck("gameOver", [](World& world, const Scenario& s) {
        const json& until = s.Get("until");
        // Without "until" the check never stops the run, so the scenario's seconds decide.
        if (!until.is_string() || until.get<std::string>() != "gameOver") return false;
        const MatchTally* tally = FindTally(world);
        return tally && tally->over;
    });
    SimRunner::RegisterEndLineProvider("match", [](World& world, const Scenario&) -> json {
        const MatchTally* tally = FindTally(world);
        return tally ? tally->Summary() : json();
    });
    // The bot profile that played (a member of the style's population, or the style itself).
    SimRunner::RegisterEndLineProvider("bot", [](World& world, const Scenario&) -> json {
        // Null when no bot plays. The name is the one AttachBot stored, so it shows which member
        // the seed drew.
        const BotPlayer* bot = world.FindObjectOfType<BotPlayer>();
        return bot ? json(bot->profileName) : json();
    });
    StateDump::RegisterProvider("aiScript", [](World& w) -> json { return DumpScript(w); });
    StateDump::RegisterProvider("general", [](World& w) -> json { return DumpGeneral(w); });
    StateDump::RegisterProvider("pickups", [](World& w) -> json { return CountPickUps(w); });
    StateDump::RegisterProvider("tally", [](World& w) -> json {
        const MatchTally* tally = FindTally(w);
        return tally ? tally->Summary() : json();
    });
}

} // namespace tf::game
