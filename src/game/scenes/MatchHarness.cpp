#include "game/scenes/MatchHarness.h"

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/World.h"
#include "engine/harness/ActionRegistry.h"
#include "engine/harness/ScenarioParser.h"
#include "engine/harness/SimRunner.h"
#include "engine/harness/StateDump.h"
#include "engine/store/Store.h"
#include "game/rules/ai/AIController.h"
#include "game/rules/ai/BaseAISpawner.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameOverManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/spells/Spell.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

#include <filesystem>

namespace tf::game {

using nlohmann::json;

namespace {
using UnitType = GlobalVariables::UnitType;

// Feeds the choices of the enum scenario fields from the enum itself, so a new member is accepted
// without a change in Register.
std::vector<std::string> MemberNames(const EnumInfo& info) {
    std::vector<std::string> out;
    for (auto& m : info.members)
        out.push_back(m.first);
    return out;
}

// Expects a member name of E, since the outcome of the lookup is not reported. The callers here
// pass strings of fields that were registered with a list of names.
template <class E> E EnumFromName(const std::string& name) {
    int v = 0;
    EnumTraits<E>::Info().Value(name, v);
    return static_cast<E>(v);
}

// "settings": every key must be a GameSettings field, with a value of its kind.
void CheckSettings(const json& value, const std::string& path, const ScenarioField::Check& check) {
    GameSettings probe; // never added to an object: no Awake, no store
    try {
        // The probe goes through the same VisitFields that later loads the real settings: the
        // reader throws for a value of the wrong kind, and CheckAllKeysUsed for a key that no
        // field asked for.
        JsonReader reader(value, check.source, path);
        probe.VisitFields(reader);
        reader.CheckAllKeysUsed();
    } catch (const DataError& e) {
        // Keeps the path and the found value and only extends the expected text, so the message
        // tells the scenario's writer where valid names come from.
        throw DataError(check.source, e.path(), e.expected() + " (a GameSettings field)", e.found());
    }
}

// Null while the world holds no match.
GameManager* FindGame(World& world) {
    return world.FindObjectOfType<GameManager>();
}

// Null both without a match and when the match controller has no player team linked.
Team* PlayerTeam(World& world) {
    GameManager* gm = FindGame(world);
    return gm ? gm->player.Get() : nullptr;
}

// The side an action names ("side": "player" or "ai"; the player's without it).
Team* MatchHarnessSideTeam(World& world, const json& args) {
    GameManager* gm = FindGame(world);
    if (!gm) return nullptr;
    return args.value("side", std::string("player")) == "ai" ? gm->AI.Get() : gm->player.Get();
}

// The answer of "queue", "evolve", "research" and "cast" when there is no match to act on; "pause"
// and "speed" work without one.
const char* kNoMatch = "NoMatchRunning";
} // namespace

// Only the file name changes: a player store at saves/a.json gives saves/ plus kHarnessStoreFile,
// so both lie in one folder.
std::string MatchHarness::DefaultStorePath() {
    const std::string player = Store::DefaultPath();
    if (player.empty()) return ""; // no data folder: the store runs in memory anyway
    return (std::filesystem::path(player).parent_path() / kHarnessStoreFile).string();
}

// One object for the whole process, holding at most "worldSpeed" and "aiScript".
// GameWorldScene::Build tests it for emptiness to decide whether the scene needs a
// ScenarioWorldSpeed object, so a key without effect should not be stored.
json& MatchHarness::PendingSetup() {
    static json pending = json::object();
    return pending;
}

void MatchHarness::ApplyScenario(const Scenario& scenario) {
    PendingSetup() = json::object();
    const json& setup = scenario.values;
    // A scenario without a store of its own must not play with the player's settings and records (a tap
    // scenario once switched the player's sound off): it gets the harness's own file beside the player's.
    // The harness's own file is scratch: its writes are left to the operating system (a durable write waits
    // for the disk, and a headless match writes its damage totals once a second of game time).
    if (setup.contains("store"))
        SaveManager::SetStorePath(setup["store"].get<std::string>());
    else
        SaveManager::SetStorePath(MatchHarness::DefaultStorePath(), Store::Durability::Unsynced);
    SaveManager::ApplyStoredLanguage(); // as the game does at start: the store's language
    // The first-match tutorial would pause every scenario behind its page; one that wants it sets
    // "settings": {"showTutorial": true}.
    SaveManager::SetTutorialSeen();
    if (setup.contains("difficulty"))
        GlobalVariables::SetDifficulty(
            EnumFromName<GlobalVariables::Difficulty>(setup["difficulty"].get<std::string>()));
    if (setup.contains("generalsMode") || setup.contains("opponent")) {
        GlobalVariables::AIOpponent opponent = GlobalVariables::opponent;
        if (setup.contains("opponent"))
            opponent = EnumFromName<GlobalVariables::AIOpponent>(setup["opponent"].get<std::string>());
        // A general's name starts a generals match, "Default" a standard one, unless "generalsMode" says.
        bool generals = setup.contains("opponent") ? opponent != GlobalVariables::AIOpponent::Default
                                                   : GlobalVariables::isGeneralsMode;
        generals = setup.value("generalsMode", generals);
        GlobalVariables::SetGeneralsMode(generals, opponent);
    }
    // The harness chooses the match rules as the menu would: the match scene's own (DevGameSettings) do not
    // apply, and the developer keys stay off unless the scenario's settings turn developer mode on.
    if (GameSettings* settings = GameSettings::Instance()) settings->settingsSet = true;
    if (setup.contains("settings"))
        if (GameSettings* settings = GameSettings::Instance()) {
            JsonReader reader(setup["settings"], scenario.source, "/settings");
            settings->VisitFields(reader);
        }
    if (setup.contains("worldSpeed")) PendingSetup()["worldSpeed"] = setup["worldSpeed"];
    if (!setup.value("aiScript", true)) PendingSetup()["aiScript"] = false;
}

// Must run after the match's components have started. The two entries differ in lifetime:
// "aiScript" stays for later scene builds of the run, while "worldSpeed" is used up by the first
// call.
void MatchHarness::ApplyAfterStart() {
    json& setup = PendingSetup();
    // A silent AI: its controllers are started by now (the opponent controller's Setup has copied the flag),
    // and none of them has run a frame yet. Kept for the run, so a rebuilt match scene stays silent too.
    if (setup.contains("aiScript"))
        if (World* world = World::Current()) {
            // Controllers and spawners each carry a spawnUnits flag of their own, so both kinds
            // have to be switched off.
            for (AIController* controller : world->FindObjectsOfType<AIController>())
                controller->spawnUnits = false;
            for (BaseAISpawner* spawner : world->FindObjectsOfType<BaseAISpawner>())
                spawner->spawnUnits = false;
        }
    if (!setup.contains("worldSpeed")) return;
    auto speed = EnumFromName<GlobalVariables::WorldSpeed>(setup["worldSpeed"].get<std::string>());
    // Erased once its value has been read, so a second call returns above and does not undo a
    // speed chosen during the run.
    setup.erase("worldSpeed");
    GlobalVariables::SetWorldSpeed(speed);
    Time::SetTimeScale(GlobalVariables::CurrentWorldSpeed());
}

// Parts a team lacks leave their keys out instead of writing null: without an Army there is no
// "population", "spawnQueue" or "units", and the same goes for "research", "spell" and "base".
// Readers of the dump must test for the key.
json MatchHarness::DumpSide(const Team& team) {
    json side;
    side["gold"] = team.currentGold;
    side["xp"] = team.currentXP;
    side["age"] = team.CurrentAge();
    side["goldPerSecond"] = team.goldPerSecond;
    side["xpPerSecond"] = team.xpPerSecond;
    side["isFighting"] = team.isFighting;
    if (const Army* army = team.army.Get()) {
        side["population"] = army->CurrentPopulation();
        side["maxPopulation"] = army->maxPopulation;
        side["nextSpawnTime"] = army->nextSpawnTime;
        json queue = json::array();
        for (const auto& e : army->spawnQueue)
            if (const Unit* u = e.Get())
                queue.push_back({{"name", u->gameObject().name}, {"type", EnumName(u->ourUnitType)}});
        side["spawnQueue"] = queue;
        json units = json::array();
        // Empty references are skipped, so the array can be shorter than the army's list. Dead
        // units that are still listed appear with "dead" true, so counting the living means
        // filtering on it.
        for (const auto& e : army->units)
            if (const Unit* u = e.Get()) {
                Vec3 p = u->transform().position();
                units.push_back({{"name", u->gameObject().name},
                                 {"type", EnumName(u->ourUnitType)},
                                 {"kind", u->Type().Name()},
                                 {"health", u->health},
                                 {"startingHealth", u->startingHealth},
                                 {"x", p.x},
                                 {"y", p.y},
                                 {"dead", u->isDead},
                                 {"status", EnumName(u->status)}});
            }
        side["units"] = units;
    }
    if (UpgradeManager* research = team.upgradeManager.Get()) {
        // The keys are the field names that the "research" action takes. The current age's unlock
        // joins them as "unlock" and "unlockType", and is absent when the age has none.
        json levels;
        for (const std::string& name : UpgradeManager::UpgradeNames())
            levels[name] = research->UpgradeByName(name)->currentLevel;
        if (Upgrade* unlock = research->CurrentAgeUnitUnlockUpgrade()) {
            levels["unlock"] = unlock->currentLevel;
            levels["unlockType"] = EnumName(unlock->unitType);
        }
        side["research"] = levels;
        side["bonusIncome"] = research->BonusIncome();
    }
    // The current age's spell and the seconds left of the team's shared cooldown for it.
    if (Spell* spell = team.CurrentSpell()) {
        const SpellManager* spells = team.spellManager.Get();
        // A cast at 100 with a cooldown of 30 leaves 18 at game time 112. At 140 the sum is -10,
        // which is written as 0.
        double left = static_cast<double>(spells->lastCastTime) + spell->Cooldown() - Time::GameTime();
        side["spell"] = {{"name", spell->name}, {"cooldownLeft", left > 0 ? left : 0.0}};
    }
    if (const DoorUnit* base = team.spawnBase.Get())
        side["base"] = {{"health", base->CurrentHealth()}, {"max", base->MaxHealth()}};
    // The tower height joins this record when turrets exist.
    return side;
}

// The global values and the clock are written even without a match; "worldAge" needs a GameManager
// and "gameOver" its GameOverManager as well.
json MatchHarness::DumpMatch(World& world) {
    json m;
    m["paused"] = GlobalVariables::gamePaused;
    m["worldSpeed"] = EnumName(GlobalVariables::currentSpeed);
    m["difficulty"] = EnumName(GlobalVariables::ourDifficulty);
    m["difficultyBonus"] = GlobalVariables::difficultyBonus;
    m["opponent"] = EnumName(GlobalVariables::opponent);
    m["generalsMode"] = GlobalVariables::isGeneralsMode;
    m["gameTime"] = world.time().time;
    m["timeScale"] = world.time().timeScale;
    if (GameManager* gm = FindGame(world)) {
        m["worldAge"] = gm->worldAge;
        if (GameOverManager* over = gm->gameOverManager.Get()) m["gameOver"] = over->gameOver;
    }
    return m;
}

void MatchHarness::Register() {
    ScenarioParser::AddField(ScenarioField::String(
        "difficulty", "match difficulty", MemberNames(EnumTraits<GlobalVariables::Difficulty>::Info())));
    ScenarioParser::AddField(
        ScenarioField::String("opponent", "the AI opponent (a general's name starts a generals match)",
                              MemberNames(EnumTraits<GlobalVariables::AIOpponent>::Info())));
    ScenarioParser::AddField(ScenarioField::Bool("generalsMode", "a generals-mode match"));
    ScenarioParser::AddField(
        ScenarioField::String("worldSpeed", "world speed from the start",
                              MemberNames(EnumTraits<GlobalVariables::WorldSpeed>::Info())));
    ScenarioParser::AddField(
        ScenarioField::Object("settings", "GameSettings fields by name ({\"autoUnlockUnits\": true})")
            .With(CheckSettings));
    // An empty name would fall back to the player's own store: refused like any bad path.
    ScenarioParser::AddField(
        ScenarioField::String("store", "the store file to use")
            .With([](const json& value, const std::string& path, const ScenarioField::Check& check) {
                if (value.get_ref<const std::string&>().empty()) check.Fail(path, "a store file name", value);
            }));
    ScenarioParser::AddField(ScenarioField::Bool(
        "aiScript",
        "false: the AI's script spawns, buys and casts nothing (its events and ages still pass)"));
    // The fields take effect in every run's World before its scene loads (after the engine's systems).
    // Hooked in once, however often Register runs.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        SimRunner::SetWorldSetup([previous = SimRunner::GetWorldSetup()](
                                     World& world, const Scenario& scenario) -> std::shared_ptr<void> {
            std::shared_ptr<void> before = previous ? previous(world, scenario) : nullptr;
            ApplyScenario(scenario);
            // A world speed the run never used must not reach a later run's match.
            return std::shared_ptr<void>(new std::shared_ptr<void>(std::move(before)), [](void* p) {
                PendingSetup() = json::object();
                delete static_cast<std::shared_ptr<void>*>(p);
            });
        });
    }

    std::vector<std::string> unitTypes = {"Support", "Infantry", "AntiArmor", "Armor", "Special"};
    ActionRegistry::Register(
        "queue",
        [](const json& args, ActionContext& ctx) -> std::string {
            GameManager* gm = FindGame(ctx.world);
            if (!gm) return kNoMatch;
            return EnumName(gm->SpawnUnit(EnumFromName<UnitType>(args["unit"].get<std::string>())));
        },
        {ScenarioField::String("unit", "the unit type of the current age", unitTypes).Required()},
        "the player queues a unit of the current age (QueueUnitResult)");
    ActionRegistry::Register(
        "evolve",
        [](const json& args, ActionContext& ctx) -> std::string {
            Team* team = MatchHarnessSideTeam(ctx.world, args);
            if (!team) return kNoMatch;
            std::string result;
            int id = team->didAttemptUpgradeAgeDelegate.Add(
                [&](UpgradeAgeResult r, Team*) { result = EnumName(r); });
            team->UpgradeAge();
            team->didAttemptUpgradeAgeDelegate.Remove(id);
            return result;
        },
        {ScenarioField::String("side", "whose side (the player's without it)", {"player", "ai"})},
        "the player (or \"side\": \"ai\") evolves to the next age (UpgradeAgeResult)");
    ActionRegistry::Register(
        "research",
        [](const json& args, ActionContext& ctx) -> std::string {
            Team* team = PlayerTeam(ctx.world);
            GameManager* gm = FindGame(ctx.world);
            UpgradeManager* research = team ? team->upgradeManager.Get() : nullptr;
            if (!research) return kNoMatch;
            Upgrade* upgrade = nullptr;
            if (args.value("unlock", false))
                upgrade = research->CurrentAgeUnitUnlockUpgrade();
            else if (args.contains("upgrade"))
                upgrade = research->UpgradeByName(args["upgrade"].get<std::string>());
            if (!upgrade) return "NoSuchUpgrade";
            std::string result;
            int id = team->didAttemptPerformResearchDelegate.Add(
                [&](PerformResearchResult r, Team*, Upgrade*) { result = EnumName(r); });
            gm->PerformResearch(*upgrade);
            team->didAttemptPerformResearchDelegate.Remove(id);
            return result;
        },
        {ScenarioField::String("upgrade", "a research line by field name", UpgradeManager::UpgradeNames()),
         ScenarioField::Bool("unlock", "the current age's unit unlock instead")},
        "the player buys a research level (PerformResearchResult)");
    ActionRegistry::Register(
        "cast",
        [](const json& args, ActionContext& ctx) -> std::string {
            Team* team = MatchHarnessSideTeam(ctx.world, args);
            if (!team) return kNoMatch;
            if (!team->CurrentSpell()) return "NoSpellForAge";
            std::string result;
            int id = team->didAttemptCastSpellDelegate.Add(
                [&](CastSpellResult r, Team*, Spell*) { result = EnumName(r); });
            team->CastCurrentSpell();
            team->didAttemptCastSpellDelegate.Remove(id);
            return result;
        },
        {ScenarioField::String("side", "whose side (the player's without it)", {"player", "ai"})},
        "the player (or \"side\": \"ai\") casts the current age's special spell (CastSpellResult)");
    ActionRegistry::Register(
        "pause",
        [](const json&, ActionContext&) -> std::string {
            GlobalVariables::ToggleGamePause();
            return GlobalVariables::gamePaused ? "Paused" : "Resumed";
        },
        {}, "toggles pause (Paused or Resumed)");
    ActionRegistry::Register(
        "speed",
        [](const json&, ActionContext& ctx) -> std::string {
            if (GameManager* gm = FindGame(ctx.world))
                gm->ChangeWorldSpeed();
            else
                GlobalVariables::ChangeGlobalWorldSpeed();
            return EnumName(GlobalVariables::currentSpeed);
        },
        {}, "the next world speed (its WorldSpeed name)");

    StateDump::RegisterProvider("player", [](World& w) -> json {
        GameManager* gm = FindGame(w);
        Team* t = gm ? gm->player.Get() : nullptr;
        return t ? DumpSide(*t) : json();
    });
    StateDump::RegisterProvider("ai", [](World& w) -> json {
        GameManager* gm = FindGame(w);
        Team* t = gm ? gm->AI.Get() : nullptr;
        return t ? DumpSide(*t) : json();
    });
    StateDump::RegisterProvider("match", [](World& w) -> json { return DumpMatch(w); });
}

} // namespace tf::game
