/*
 * Lets a scenario place units and read back the state of both sides. Register installs the spawn
 * action and the dump provider, and both paths call Listen, which subscribes to the teams' damage
 * events. The handlers write to one hit log shared by the whole process, and DumpUnits copies that
 * log out next to the armies and the bodies. A blow struck before a team has been subscribed to is
 * not in the log.
 */
#include "game/rules/units/UnitHarness.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/harness/ActionRegistry.h"
#include "engine/harness/ScenarioField.h"
#include "engine/harness/StateDump.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

using nlohmann::json;

namespace {
using UnitType = GlobalVariables::UnitType;

// The blows both sides took since the run began listening (the first spawn or dump): who hit whom, the
// damage after the counter bonus and before armour, whether the bonus applied, and the receiver's armour.
struct HitLog {
    // Pairs each subscribed team with the id its event returned; Listen compares against these
    // teams so that none gets a second handler and no blow is logged twice.
    std::vector<std::pair<Ref<Team>, int>> listening;
    json hits = json::array();
};
// Created on first use and kept for the life of the process, so the damage handler can reach it
// without capturing anything.
HitLog& Hits() {
    static HitLog log;
    return log;
}

// May be called repeatedly: a team already listed is skipped, one that is not there yet is picked
// up by a later call, and without a GameManager nothing happens.
void Listen(World& world) {
    GameManager* gm = world.FindObjectOfType<GameManager>();
    if (!gm) return;
    HitLog& log = Hits();
    for (Team* team : {gm->player.Get(), gm->AI.Get()}) {
        if (!team) continue;
        bool known = false;
        for (auto& [t, id] : log.listening)
            known = known || t.Get() == team;
        if (known) continue;
        if (log.listening.empty()) log.hits = json::array(); // a new run
        const int id = team->didUnitTakeDamage.Add([](BaseUnit* receiver, BaseUnit* sender, int damage) {
            if (!receiver || !sender) return;
            // Armour comes from the receiver's research, which only a Unit leads to here; any
            // other BaseUnit, or a unit without an upgrade manager, is logged with 1.
            const Unit* r = dynamic_cast<const Unit*>(receiver);
            const UpgradeManager* research = r ? r->upgradeManager.Get() : nullptr;
            json hit = {
                {"from", sender->gameObject().name},
                {"to", receiver->gameObject().name},
                {"dealt", damage},
                {"bonus", BaseUnit::CounterMultiplier(sender->ourUnitType, receiver->ourUnitType) > 1},
                {"armour", research ? research->ArmorBonus(receiver->ourUnitType) : 1.0f}};
            json& hits = Hits().hits;
            hits.push_back(std::move(hit));
            // Caps the log at the newest 200 blows: the 201st pushes out the oldest.
            if (hits.size() > 200) hits.erase(hits.begin());
        });
        log.listening.push_back({Ref<Team>(team), id});
    }
    // Forget teams of runs that are over.
    std::erase_if(log.listening, [](const auto& e) { return !e.first; });
}

json DumpUnit(const Unit& u) {
    const Vec3 p = u.transform().position();
    // The template's name (the scene object's): the key tools and tests use; unitName is the shown text.
    json j = {{"name", u.gameObject().name},
              {"kind", u.Type().Name()},
              {"type", EnumName(u.ourUnitType)},
              {"x", p.x},
              {"y", p.y},
              {"layer", u.gameObject().layer()},
              {"health", u.health},
              {"dead", u.isDead},
              {"living", EnumName(u.livingState)},
              {"attacking", EnumName(u.attackingState)},
              {"status", EnumName(u.status)}};
    // The key exists only while the unit has a target, so a reader has to test for it first.
    if (const BaseUnit* t = u.currentTarget.Get()) j["target"] = t->gameObject().name;
    return j;
}
} // namespace

// Both side keys are written in every case: without a match, a team or an army the list is simply
// empty.
json UnitHarness::DumpUnits(World& world) {
    Listen(world);
    json out = json::object();
    GameManager* gm = world.FindObjectOfType<GameManager>();
    for (auto [key, team] : {std::pair{"player", gm ? gm->player.Get() : nullptr},
                             std::pair{"ai", gm ? gm->AI.Get() : nullptr}}) {
        json list = json::array();
        if (team)
            if (const Army* army = team->army.Get())
                for (const auto& ref : army->units)
                    if (const Unit* u = ref.Get()) list.push_back(DumpUnit(*u));
        out[key] = list;
    }
    // Bodies the sweep has taken out of the armies and that still lie on the field.
    json bodies = json::array();
    // Bodies are found by layer across the whole world, so they are not split by side and carry
    // only their names.
    for (Unit* u : world.FindObjectsOfType<Unit>())
        if (u->gameObject().layer() == Team::kDeadUnitLayer) bodies.push_back(u->gameObject().name);
    out["bodies"] = bodies;
    out["hits"] = Hits().hits;
    return out;
}

void UnitHarness::Register() {
    ActionRegistry::Register(
        "spawn",
        [](const json& args, ActionContext& ctx) -> std::string {
            GameManager* gm = ctx.world.FindObjectOfType<GameManager>();
            if (!gm) return "NoMatch";
            Listen(ctx.world);
            // Anything other than "ai" counts as the player's side.
            const bool ai = args.value("side", std::string("player")) == "ai";
            Team* team = ai ? gm->AI.Get() : gm->player.Get();
            if (!team) return "NoMatch";
            int v = 0;
            EnumTraits<UnitType>::Info().Value(args["unit"].get<std::string>(), v);
            // An omitted age follows the side's age at the moment of the spawn, not at
            // registration.
            const int age = args.value("age", team->CurrentAge());
            GameObject* prefab = gm->GetUnitPrefab(static_cast<UnitType>(v), age);
            if (!prefab) return "NoSuchUnit";
            Vec3 offset{};
            // The spawn takes an offset from the team, so world x is converted: with the team at
            // -40, x = 10 gives 50. Without x the offset stays zero.
            if (args.contains("x")) offset.x = args["x"].get<float>() - team->transform().position().x;
            Unit* unit = team->SpawnUnitInstantly(*prefab, offset);
            return unit ? unit->gameObject().name : "NoSuchUnit";
        },
        {ScenarioField::String("side", "the side that gets the unit", {"player", "ai"}).Required(),
         ScenarioField::String("unit", "the unit type",
                               {"Support", "Infantry", "AntiArmor", "Armor", "Special"})
             .Required(),
         ScenarioField::Integer("age", 1, 7, "the age whose unit it is (default: the side's age)"),
         ScenarioField::Number("x", -1000, 1000, "world x where it appears (default: the side's base)")},
        "a unit enters the field at once, free (its name, or NoSuchUnit)");
    StateDump::RegisterProvider("units", [](World& w) { return DumpUnits(w); });
}

} // namespace tf::game
