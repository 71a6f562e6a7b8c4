/*
 * Assembles a whole two-team match in code and steps it frame by frame, so the AI's decisions can
 * be tested without scene files. A test sets the global mode and makes any extra templates after
 * SetUp, calls Build with a script, and then steps the World itself. Build makes the unit table
 * and both teams, links them, and gives the AI team its controller. Everything lives in one World,
 * and the fixture's plain pointers lead into it.
 */
#pragma once
// A small match for the AI built in code: a match controller with a seven-age unit table (unit "<Type><age>",
// e.g. "Infantry3", cost 10 x age), two teams (player left, AI right) with armies, seven ages, research, a
// base and a four-block tower column, a spell table on both sides, and turret templates made on demand. The
// AI team carries an AIController whose opponents are DefaultAI templates built from a script given by the
// test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../GameTestState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/rules/ai/AIController.h"
#include "game/rules/ai/DefaultAI.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/DataHandler.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/spells/WorldSpellHandler.h"
#include "game/rules/turrets/AgeTurretManager.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game::testing {

using UnitType = GlobalVariables::UnitType;
using Difficulty = GlobalVariables::Difficulty;

// Builds an upgrade line from pairs of cost and bonus, in level order. {{0, 1.0f}, {100, 1.2f}}
// gives a free first level with bonus 1 and a second that costs 100 and gives 1.2.
inline Upgrade Line(std::vector<std::pair<int, float>> levels, UnitType type = UnitType::Support) {
    Upgrade u;
    u.name = "line";
    u.unitType = type;
    for (auto [cost, bonus] : levels)
        u.levels.push_back(Upgrade::Level{"", "", cost, bonus});
    return u;
}

// An event: duration, interval range, mix, spell flag, turret actions.
inline AIEvent Event(float duration, float lo, float hi, std::vector<AIUnit> mix = {{UnitType::Infantry, 1}},
                     bool spell = false, std::vector<AITurret> turrets = {}) {
    AIEvent e;
    e.duration = duration;
    e.unitsMin = lo;
    e.unitsMax = hi;
    e.spell = spell;
    e.spawnableUnits = std::move(mix);
    e.turrets = std::move(turrets);
    return e;
}

// Seven ages, each with the same events.
inline std::vector<AIAge> SameEveryAge(std::vector<AIEvent> events) {
    // The vector copies the one age kAgeCount times, so a test may change a single age afterwards
    // without touching the others.
    return std::vector<AIAge>(DefaultAI::kAgeCount, AIAge{std::move(events)});
}

class AIFixture : public ::testing::Test {
protected:
    static constexpr int kAges = 7;
    static constexpr int kBlocks = 4;

    // A test may call TearDown and SetUp again to start a second match. The pointers below then
    // still refer to the old World until Build sets them.
    void SetUp() override {
        ResetGameState(::testing::TempDir() + "tf_game_ai_tests.db");
        world = std::make_unique<World>(3);
        world->MakeCurrent();
        Time::SetTimeScale(1);
        GameSettings::Instance()->NormalMode();
    }
    void TearDown() override {
        // Destroyed before the store closes and the globals are reset, so components go away while
        // the things they use still exist.
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
        Time::SetTimeScale(1);
    }

    // The whole match as one scene; `script` becomes the DefaultAI template of every opponent.
    void Build(std::vector<AIAge> script, int evolutionCost = 100,
               const std::function<void(AIController&)>& configure = {}) {
        // Created under the name "DefaultAI", so a test cannot add another template of that name
        // without a clash of names.
        GameObject* scriptTemplate = world->CreateTemplate("DefaultAI");
        auto* ai0 = scriptTemplate->AddComponent<DefaultAI>();
        ai0->ages = std::move(script);
        // Between here and EndSceneBuild the managers, teams and controller can be linked to one
        // another before the scene comes to life; a component added outside this span could start
        // with its links still null.
        world->BeginSceneBuild();
        GameObject* gmObject = world->CreateObject("GameManager");
        auto* table = gmObject->AddComponent<DataHandler>();
        for (int age = 1; age <= kAges; ++age) {
            // Ages count from 1 in unit names but from 0 in the table: Infantry3 sits in ages[2].
            DataHandler::Age& a = table->ages[static_cast<size_t>(age - 1)];
            a.Support = UnitTemplate(UnitType::Support, age);
            a.Infantry = UnitTemplate(UnitType::Infantry, age);
            a.AntiArmor = UnitTemplate(UnitType::AntiArmor, age);
            a.Armored = UnitTemplate(UnitType::Armor, age);
            a.Special = UnitTemplate(UnitType::Special, age);
        }
        gm = gmObject->AddComponent<GameManager>();
        player = MakeTeam("PlayerTeam", -60, evolutionCost);
        ai = MakeTeam("AITeam", 60, evolutionCost);
        gm->player = player;
        gm->AI = ai;
        player->gameManager = gm;
        ai->gameManager = gm;
        controller = ai->gameObject().AddComponent<AIController>();
        Opponents& o = controller->opponentAI;
        // All eleven slots share one template, so the test's script is played whichever opponent
        // the globals name.
        for (Ref<GameObject>* slot :
             {&o.DefaultAI, &o.bromAI, &o.generalGerardAI, &o.hannibalAI, &o.ramnificentAI, &o.gongasAI,
              &o.hadesAI, &o.leonAI, &o.rasputinAI, &o.stalinAI, &o.voltAI})
            *slot = scriptTemplate;
        ai->aiController = controller;
        // Runs after the slots are filled, so a test can replace one of them, and before the scene
        // build ends, so the controller starts with the changed fields.
        if (configure) configure(*controller);
        world->EndSceneBuild();
        // These are set only after the scene build has ended, so code that runs during it cannot
        // rely on them. No frame has been stepped when Build returns.
        player->opposingTeam = ai;
        ai->opposingTeam = player;
        ai->isAI = true;
    }

    GameObject* UnitTemplate(UnitType type, int age) {
        std::string name = EnumName(type) + std::to_string(age);
        GameObject* t = world->CreateTemplate(name);
        auto* u = t->AddComponent<Unit>();
        u->unitName = name;
        u->ourUnitType = type;
        u->cost = 10 * age;
        // With the army limit of 10 set in MakeTeam, three Specials take 9 places and leave room
        // for one small unit, but not for a fourth Special, which would need 12.
        u->populationSpace = type == UnitType::Special ? 3 : 1;
        u->spawnTime = 1;
        u->startingHealth = 100;
        u->walkSpeed = 0; // the armies stand still: the tests watch decisions, not fights
        return t;
    }

    // Gives back the component so that a test can adjust it further. The template must exist
    // before a script that mounts it by reference can be written.
    TurretUnit* TurretTemplate(const std::string& name, int cost = 50) {
        GameObject* t = world->CreateTemplate(name);
        auto* turret = t->AddComponent<TurretUnit>();
        turret->unitName = name;
        turret->cost = cost;
        turret->attackDistance = 0; // never fires
        return turret;
    }

    // Creates the parts as children of one root and adds the Team that refers to them last. The
    // links to the match controller and the other team are left to Build, which has both teams at
    // hand.
    Team* MakeTeam(const std::string& name, float x, int evolutionCost) {
        GameObject* root = world->CreateObject(name);
        root->transform().SetPosition({x, 0, 0});
        auto* research = root->AddComponent<UpgradeManager>();
        research->income = Line({{0, 1.0f}, {100, 1.2f}});
        research->infantryDamge = Line({{0, 1.0f}, {80, 1.2f}});
        // One line per age. Both levels have bonus 1, so buying the second, for 50, changes no
        // strength.
        for (int age = 0; age < kAges; ++age)
            research->unitAgeUnlockUpgrades.push_back(Line({{0, 1.0f}, {50, 1.0f}}, UnitType::Special));
        auto* army = world->CreateObject("Army", &root->transform())->AddComponent<Army>();
        army->maxPopulation = 10;
        auto* ages = world->CreateObject("Ages", &root->transform())->AddComponent<AgeManager>();
        for (int age = 0; age < kAges; ++age)
            ages->evolutions.push_back(AgeManager::Evolution{nullptr, evolutionCost, "", "", ""});
        auto* base = world->CreateObject("Base", &root->transform())->AddComponent<DoorUnit>();
        base->ourUnitType = UnitType::Door;
        base->maxHpPerAge = std::vector<int>(kAges, 1000);

        GameObject* column = world->CreateObject("Towers", &root->transform());
        auto* towers = column->AddComponent<TurretManager>();
        // The team's name is part of the template's name, so the two teams do not make templates
        // that share one.
        GameObject* lookRoot = world->CreateTemplate(name + "TowerLook");
        auto* look = lookRoot->AddComponent<AgeTurretManager>();
        // Each pass makes two blocks of the same name: one below the look template and one in the
        // team's own column. It also adds an expansion at cost 100, so blocks and expansions keep
        // equal lengths.
        for (int i = 0; i < kBlocks; ++i) {
            GameObject* style =
                world->CreateTemplateChild("Block" + std::to_string(i + 1), &lookRoot->transform());
            look->towers.push_back(style->AddComponent<TowerBlock>());
            auto* block = world->CreateObject("Block" + std::to_string(i + 1), &column->transform())
                              ->AddComponent<TowerBlock>();
            // Positions count from 1 while the list counts from 0: towers[0] has position 1.
            block->towerPosition = i + 1;
            towers->towers.push_back(block);
            towers->towerExpansions.push_back(TowerExpansion{"", "Block", "", 100});
        }
        // Every age refers to the same look, so evolving never changes the number of blocks.
        for (int age = 0; age < kAges; ++age)
            towers->ageTurrets.push_back(look);

        GameObject* handlerObject = world->CreateObject("Spells", &root->transform());
        auto* handler = handlerObject->AddComponent<WorldSpellHandler>();
        auto* spells = handlerObject->AddComponent<SpellManager>();
        // Both components share one object, and the spell manager needs this link to reach its
        // handler.
        spells->worldSpell = handler;
        // One spell per age, in age order, so that the list index is the age minus 1.
        for (int age = 1; age <= kAges; ++age) {
            Spell s;
            s.name = "Spell" + std::to_string(age);
            s.expCost = 50;
            s.cooldown = 4.5f;
            spells->spells.push_back(s);
        }

        auto* team = root->AddComponent<Team>();
        team->army = army;
        team->ageManager = ages;
        team->spawnBase = base;
        team->turretManager = towers;
        team->spellManager = spells;
        return team;
    }

    // Null when the running opponent has no DefaultAI component, for instance after a test has put
    // another spawner into the slot.
    DefaultAI* Script() const { return dynamic_cast<DefaultAI*>(controller->general.Get()); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->Step();
    }
    // Rounds to the nearest frame at 60 per second: 0.2 seconds gives 12 frames.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    // Units of the AI army by name, front first.
    std::vector<std::string> AIUnitNames() const {
        std::vector<std::string> names;
        // Entries whose unit is gone give a null pointer and are left out, so the result can be
        // shorter than the army's list.
        for (const auto& u : ai->army->units)
            if (const Unit* unit = u.Get()) names.push_back(unit->unitName);
        return names;
    }

    std::unique_ptr<World> world;
    // Set by Build and owned by the World, so nothing here deletes them.
    GameManager* gm = nullptr;
    Team* player = nullptr;
    Team* ai = nullptr;
    AIController* controller = nullptr;
};

} // namespace tf::game::testing
