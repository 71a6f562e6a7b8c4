/*
 * Turns the loaded match templates into one JSON roster without running a match. FromData fills a
 * fresh World and hands it to Build, which finds the scene template, follows the GameManager to
 * both teams and throws a DataError if a needed link is empty. Build then walks the age table, and
 * the small helpers above it each turn one template, research line or AI script age into a JSON
 * object. Texts pass through InventoryEnglish and most floats through R, so the output does not
 * shift with the language or with float noise. The economy, spells and research come from the
 * player's team; the AI team gives only its base health.
 */
#include "game/scenes/Inventory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/World.h"
#include "engine/text/StringTable.h"
#include "game/rules/ai/AIEvent.h"
#include "game/rules/ai/DefaultAI.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/DataHandler.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/spells/Spell.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/turrets/TowerExpansion.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"
#include "game/scenes/GameWorldScene.h"

namespace tf::game {

using nlohmann::json;

namespace {

// The roster names its texts in English whatever the language in force, so the balance tools and their
// tables read the same on every machine.
std::string InventoryEnglish(const std::string& text) {
    // Plain text, such as a name typed straight into the data, passes through untouched.
    if (!StringTable::IsReference(text)) return text;
    // Read once, on the first reference looked up, and kept for the whole process; later changes
    // to the language files are not seen.
    static const std::map<std::string, std::string> english =
        StringTable::ReadLanguage(StringTable::Directory() + "/en");
    // The table's keys lack the reference prefix, so it is cut off before the lookup. An unknown
    // key answers the whole reference, prefix included, so a missing text shows up in the roster.
    const auto it = english.find(text.substr(StringTable::kPrefix.size()));
    return it != english.end() ? it->second : text;
}

using UnitType = GlobalVariables::UnitType;

// Designer floats as written (3 decimals), not as their nearest float.
double R(double v) {
    // A float 1.2 widens to about 1.20000005; times 1000 and rounded that is 1200, so 1.2 is
    // written.
    return std::round(v * 1000) / 1000;
}

// Every declared field of a component, as the data files write it.
json Fields(Component& c) {
    json out = json::object();
    JsonWriter writer(out);
    c.VisitFields(writer);
    return out;
}

// A blow or shot deals baseDamage plus a random 0 .. damageVariant - 1 (before research and counters).
json DamageRange(int baseDamage, int damageVariant) {
    // The top is inclusive: base 10 with variant 5 gives [10, 14]. A variant of 0 or 1 gives [10,
    // 10], as the max keeps the top from falling below the base.
    return json::array({baseDamage, baseDamage + std::max(damageVariant - 1, 0)});
}

// The file and path arguments serve only the error text, so a bad slot is reported where the
// designer can find it.
json UnitEntry(const GameObject& unitTemplate, const std::string& file, const std::string& at) {
    Unit* unit = unitTemplate.GetComponent<Unit>();
    if (!unit) throw DataError(file, at, "a unit template with a Unit component", unitTemplate.name);
    // Damage and attack count are looked up by field name in this copy, not through Unit members.
    // A unit that does not declare them gets the defaults below: damage [0, 0] and one attack.
    const json f = Fields(*unit);
    json e;
    e["name"] = unit->unitName.empty() ? unitTemplate.name : InventoryEnglish(unit->unitName);
    e["template"] = unitTemplate.name;
    e["kind"] = unit->Type().Name();
    e["type"] = EnumName(unit->ourUnitType);
    e["biology"] = EnumName(unit->biologyType);
    e["cost"] = unit->cost;
    e["population"] = unit->populationSpace;
    e["health"] = unit->startingHealth;
    e["damage"] = DamageRange(f.value("baseDamage", 0), f.value("damageVariant", 0));
    e["attacks"] = f.value("numberOfAttacks", 1);
    e["attackDistance"] = R(unit->DisplayMaxAttackRange());
    e["speed"] = R(unit->walkSpeed);
    e["spawnTime"] = R(unit->spawnTime);
    return e;
}

json TurretEntry(const GameObject& turretTemplate, const std::string& file, const std::string& at) {
    TurretUnit* turret = turretTemplate.GetComponent<TurretUnit>();
    if (!turret)
        throw DataError(file, at, "a turret template with a TurretUnit component", turretTemplate.name);
    json e;
    e["name"] = turret->unitName.empty() ? turretTemplate.name : InventoryEnglish(turret->unitName);
    e["template"] = turretTemplate.name;
    e["kind"] = turret->Type().Name();
    e["cost"] = turret->cost;
    e["damage"] = DamageRange(turret->baseDamage, turret->damageVariant);
    e["attackDistance"] = R(turret->attackDistance);
    return e;
}

json UpgradeEntry(const Upgrade& u) {
    json levels = json::array();
    // Levels keep their order and index, entry 0 included, so positions here match those in the
    // data.
    for (const Upgrade::Level& l : u.levels)
        levels.push_back({{"cost", l.cost}, {"bonus", R(l.bonus)}});
    return {{"name", InventoryEnglish(u.name)}, {"kind", EnumName(u.upgradeType)}, {"levels", levels}};
}

// The research lines of a side by field name, in declaration order (the unlock ladder apart).
json ResearchLadders(UpgradeManager& research) {
    json out = json::array();
    for (const std::string& field : UpgradeManager::UpgradeNames()) {
        const Upgrade* line = research.UpgradeByName(field);
        if (!line) continue;
        json e = UpgradeEntry(*line);
        e["line"] = field;
        out.push_back(e);
    }
    return out;
}

// One age of the standard AI's script: its events, their durations (before the difficulty delay), the
// mean unit mix weighted by duration, the weight sum of every event, the turret actions and the spells.
json ScriptAge(const AIAge& age) {
    // One pass over the events gathers both the lists and the running totals; the averages are
    // worked out only after the loop, once the total duration is known.
    json e;
    json durations = json::array();
    json sums = json::array();
    json buys = json::array();
    json sells = json::array();
    json mix = json::object();
    double total = 0, spawnsPerSecond = 0;
    int spells = 0;
    for (size_t i = 0; i < age.events.size(); ++i) {
        const AIEvent& ev = age.events[i];
        durations.push_back(R(ev.duration));
        total += ev.duration;
        double sum = 0;
        for (const AIUnit& u : ev.spawnableUnits) {
            sum += u.ratio;
            const std::string type = EnumName(u.unitType);
            // Each ratio counts for as long as its event lasts. Infantry at 0.6 for 10 s and 0.2
            // for 30 s adds up to 12, which the division by the 40 s total below turns into 0.3.
            // Ratios are not scaled to sum to 1; the weight sums show how far they are from it.
            mix[type] = mix.value(type, 0.0) + u.ratio * ev.duration;
        }
        sums.push_back(R(sum));
        // The midpoint of the two bounds is taken as the seconds between spawns: 2 and 4 give 3,
        // so a 60 s event counts 20 spawns. An interval of 0 adds no spawns, yet its duration
        // still counts in the total.
        const double interval = 0.5 * (ev.unitsMin + ev.unitsMax);
        if (interval > 0) spawnsPerSecond += ev.duration / interval;
        // Counts events that carry a spell, not casts.
        if (ev.spell) ++spells;
        for (const AITurret& t : ev.turrets) {
            // The event number is the zero-based index into this age's events, unlike the "age"
            // numbers, which start at 1.
            json a = {{"event", i}, {"spot", t.spot}};
            if (t.action == AITurret::Action::Buy) {
                // A buy without a turret stays in the list with an empty name.
                a["turret"] = t.turret ? t.turret->gameObject().name : std::string();
                buys.push_back(a);
            } else {
                sells.push_back(a);
            }
        }
    }
    // An age without events, or with only zero durations, skips the division. The weights are
    // overwritten in place inside the mix.
    if (total > 0)
        for (auto& [type, weight] : mix.items())
            weight = R(weight.get<double>() / total);
    e["events"] = age.events.size();
    e["durations"] = durations;
    e["totalDuration"] = R(total);
    // Rounded to one decimal: 20 spawns in an age of 80 s make 15.0 per minute.
    e["unitsPerMinute"] = total > 0 ? std::round(spawnsPerSecond / total * 60 * 10) / 10 : 0.0;
    e["weightSums"] = sums;
    e["unitMix"] = mix;
    e["turretBuys"] = buys;
    e["turretSells"] = sells;
    e["spells"] = spells;
    return e;
}

} // namespace

// Expects the match data to be in the world already, as it only looks templates up. Any missing
// required part throws, so a partial roster is never returned.
json Inventory::Build(World& world, const std::string& dataDir) {
    const std::string file = dataDir + "/match";
    GameObject* scene = world.FindTemplate(GameWorldScene::kSceneName);
    if (!scene)
        throw DataError(file, "", "a template named \"" + std::string(GameWorldScene::kSceneName) + "\"",
                        "none");
    DataHandler* table = scene->GetComponentInChildren<DataHandler>(true);
    GameManager* game = scene->GetComponentInChildren<GameManager>(true);
    if (!table || !game) throw DataError(file, "/GameManager", "a DataHandler and a GameManager", "none");
    Team* player = game->player.Get();
    Team* ai = game->AI.Get();
    if (!player || !ai) throw DataError(file, "/GameManager/GameManager", "the player and AI teams", "none");
    UpgradeManager* research = player->upgradeManager.Get();
    AgeManager* ages = player->ageManager.Get();
    SpellManager* spells = player->spellManager.Get();
    TurretManager* towers = player->turretManager.Get();
    const DoorUnit* playerBase = player->spawnBase.Get();
    const DoorUnit* aiBase = ai->spawnBase.Get();
    // Checked together up front because the code below dereferences all six without further tests.
    if (!research || !ages || !spells || !towers || !playerBase || !aiBase)
        throw DataError(file, "/PlayerTeam/Team", "research, ages, spells, towers and bases on both sides",
                        "a missing part");

    json out;
    json ageList = json::array();
    // Must stay in the same order as the slots array in the loop: the index picks both the
    // template and the name used in the error path.
    static const char* kSlots[] = {"Support", "Infantry", "AntiArmor", "Armored", "Special"};
    for (size_t i = 0; i < table->ages.size(); ++i) {
        const DataHandler::Age& a = table->ages[i];
        const std::string at = "/GameManager/DataHandler/ages/" + std::to_string(i);
        json age;
        age["age"] = i + 1;
        json units = json::array();
        const Ref<GameObject>* slots[] = {&a.Support, &a.Infantry, &a.AntiArmor, &a.Armored, &a.Special};
        for (int k = 0; k < 5; ++k) {
            if (!*slots[k]) throw DataError(file, at + "/" + kSlots[k], "a unit template", "none");
            units.push_back(UnitEntry(**slots[k], file, at + "/" + kSlots[k]));
        }
        age["units"] = units;
        json turrets = json::array();
        // Unlike a unit slot, an empty turret slot is skipped, so the output closes the gap while
        // the error path keeps the slot's own index.
        for (size_t t = 0; t < a.turrets.size(); ++t)
            if (a.turrets[t])
                turrets.push_back(TurretEntry(*a.turrets[t], file, at + "/turrets/" + std::to_string(t)));
        age["turrets"] = turrets;
        // The spell, evolution and unlock keys are left out when their table has no entry for this
        // age, so readers must test for them.
        if (i < spells->spells.size()) {
            const Spell& s = spells->spells[i];
            age["spell"] = {{"name", InventoryEnglish(s.name)},
                            {"expCost", s.expCost},
                            {"cooldown", R(s.cooldown)},
                            {"template", s.spell ? s.spell->name : std::string()}};
        }
        // Entry i leads out of age i + 1, so the last age gets none: with 7 ages, i = 6 fails the
        // first test even if the table is longer.
        if (i + 1 < table->ages.size() && i < ages->evolutions.size())
            age["evolution"] = {{"to", InventoryEnglish(ages->evolutions[i].name)},
                                {"expCost", ages->evolutions[i].expCost}};
        // The cost is that of level index 1; a line with fewer than two levels reports 0.
        if (i < research->unitAgeUnlockUpgrades.size()) {
            const Upgrade& u = research->unitAgeUnlockUpgrades[i];
            age["unlock"] = {{"name", InventoryEnglish(u.name)},
                             {"unitType", EnumName(u.unitType)},
                             {"cost", u.levels.size() > 1 ? u.levels[1].cost : 0}};
        }
        // A health table shorter than the age list gives 0 for the ages it lacks.
        age["baseHealth"] = {{"player", i < playerBase->maxHpPerAge.size() ? playerBase->maxHpPerAge[i] : 0},
                             {"ai", i < aiBase->maxHpPerAge.size() ? aiBase->maxHpPerAge[i] : 0}};
        ageList.push_back(age);
    }
    out["ages"] = ageList;

    json economy;
    economy["startGold"] = player->currentGold;
    economy["startXP"] = player->currentXP;
    economy["goldPerSecond"] = R(player->goldPerSecond);
    economy["xpPerSecond"] = R(player->xpPerSecond);
    economy["maxPopulation"] = player->army ? player->army->maxPopulation : 0;
    out["economy"] = economy;

    json blocks = json::array();
    for (const TowerExpansion& t : towers->towerExpansions)
        blocks.push_back({{"name", InventoryEnglish(t.name)},
                          {"description", InventoryEnglish(t.description)},
                          {"cost", t._goldCost}});
    out["towerBlocks"] = blocks;
    out["research"] = ResearchLadders(*research);

    json script;
    // The script is found by template name in the world, not through the AI team, so the roster
    // describes the standard AI whichever opponent is chosen.
    const GameObject* aiTemplate = world.FindTemplate("DefaultAI");
    const DefaultAI* defaultAI = aiTemplate ? aiTemplate->GetComponent<DefaultAI>() : nullptr;
    if (!defaultAI) throw DataError(dataDir + "/ai", "/DefaultAI", "a DefaultAI", "none");
    json scriptAges = json::array();
    for (size_t i = 0; i < defaultAI->ages.size(); ++i) {
        json e = ScriptAge(defaultAI->ages[i]);
        e["age"] = i + 1;
        scriptAges.push_back(e);
    }
    script["ages"] = scriptAges;
    out["ai"] = script;
    return out;
}

// The World lives only for this call. The JSON holds copied values and no pointers into the
// templates, so it outlasts the World.
json Inventory::FromData(const std::string& dataDir) {
    World world;
    GameWorldScene::LoadData(world, dataDir);
    return Build(world, dataDir);
}

} // namespace tf::game
