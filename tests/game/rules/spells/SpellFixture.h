#pragma once
// A small match built in code for the spells: two teams (player left at x = -60, AI right at x = 60), each
// with seven ages, a SpellManager and a WorldSpellHandler whose span runs from x = -40 to 40 at height 30, a
// match controller whose sky-effect notifications are recorded, a ground collider on layer 13
// with its top at y = 0, and target units (probes that keep the world-damage contract of a marching unit).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../GameTestState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/spells/BaseSpell.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/spells/WorldSpellHandler.h"
#include "game/rules/units/BaseUnit.h"

namespace tf::game::testing {

using UnitType = GlobalVariables::UnitType;

// A target: world damage as a marching unit takes it (health drops, the first death tells the spell), and
// every blow recorded with its sender.
class ProbeUnit : public BaseUnit {
    TF_COMPONENT(ProbeUnit, BaseUnit)
public:
    int health = 100;
    bool dead = false;
    bool ignoresWorldDamage = false; // as bases and turrets do
    std::vector<std::pair<int, BaseSpell*>> worldHits;
    std::vector<std::pair<float, BaseUnit*>> blows;

    void TakeWorldDamage(int damage, BaseSpell* senderSpell) override {
        if (ignoresWorldDamage) return;
        worldHits.emplace_back(damage, senderSpell);
        health -= damage;
        if (health <= 0 && !dead) {
            dead = true;
            if (senderSpell) senderSpell->KilledAUnit(this);
        }
    }
    void TakeDamage(float damage, BaseUnit* sender) override { blows.emplace_back(damage, sender); }
};

class SpellFixture : public ::testing::Test {
protected:
    static constexpr int kAges = 7;
    static constexpr float kSpanMin = -40, kSpanMax = 40, kSpanHeight = 30;

    void SetUp() override {
        ResetGameState(::testing::TempDir() + "tf_game_spells_tests.db");
        skyEffectAsks.clear();
        age6EffectAsks.clear();
        world = std::make_unique<World>(11);
        world->MakeCurrent();
        physics = std::make_unique<PhysicsWorld>(*world);
        physics->SetGravity({0, 0});
        Time::SetTimeScale(1);
        settings = GameSettings::Instance();
        settings->NormalMode();
    }
    void TearDown() override {
        physics.reset();
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
    }

    // Both teams and the match controller as one scene (every Awake after every object exists), then linked.
    // `spellTemplates` gives the seven spell objects (nulls allowed), `cooldown` and `cost` each spell's.
    void BuildMatch(std::vector<GameObject*> spellTemplates = {}, float cooldown = 40, int cost = 100) {
        spellTemplates.resize(kAges, nullptr);
        world->BeginSceneBuild();
        GameObject* gmObject = world->CreateObject("GameManager");
        game = gmObject->AddComponent<GameManager>();
        game->DidAskSpellBackgroundEffect.Add([this](bool isAI) { skyEffectAsks.push_back(isAI); });
        game->DidAskAge6SpellEffect.Add([this](bool isAI) { age6EffectAsks.push_back(isAI); });
        player = MakeTeam("Player", -60, spellTemplates, cooldown, cost);
        ai = MakeTeam("AI", 60, spellTemplates, cooldown, cost);
        game->player = player;
        game->AI = ai;
        GameObject* ground = world->CreateObject("Ground");
        ground->SetLayer(13);
        ground->transform().SetPosition({0, -1, 0});
        ground->AddComponent<BoxCollider2D>()->size = {400, 2};
        world->EndSceneBuild();
        player->opposingTeam = ai;
        ai->opposingTeam = player;
        ai->isAI = true;
    }

    Team* MakeTeam(const std::string& name, float x, const std::vector<GameObject*>& spellTemplates,
                   float cooldown, int cost) {
        GameObject* root = world->CreateObject(name);
        root->transform().SetPosition({x, 0, 0});
        root->AddComponent<UpgradeManager>();
        auto* army = world->CreateObject("Army", &root->transform())->AddComponent<Army>();
        army->maxPopulation = 10;
        auto* ages = world->CreateObject("Ages", &root->transform())->AddComponent<AgeManager>();
        for (int a = 0; a < kAges; ++a)
            ages->evolutions.push_back(AgeManager::Evolution{nullptr, 0, "", "", ""});
        GameObject* handlerObject = world->CreateObject(name + "Spells");
        handlerObject->transform().SetPosition({0, kSpanHeight, 0});
        auto* handler = handlerObject->AddComponent<WorldSpellHandler>();
        handler->minSpawnPoint = world->CreateObject("Min", &handlerObject->transform());
        handler->minSpawnPoint->transform().SetLocalPosition({kSpanMin, 0, 0});
        handler->maxSpawnPoint = world->CreateObject("Max", &handlerObject->transform());
        handler->maxSpawnPoint->transform().SetLocalPosition({kSpanMax, 0, 0});
        auto* spells = handlerObject->AddComponent<SpellManager>();
        spells->worldSpell = handler;
        for (int a = 0; a < kAges; ++a) {
            Spell s;
            s.name = "spell" + std::to_string(a + 1);
            s.expCost = cost;
            s.cooldown = cooldown;
            s.spell = spellTemplates[static_cast<size_t>(a)];
            spells->spells.push_back(s);
        }
        auto* team = root->AddComponent<Team>();
        team->army = army;
        team->ageManager = ages;
        team->spellManager = spells;
        team->gameManager = game;
        return team;
    }

    // A target unit of a side (layer 8 player, 9 AI) standing at x with a 2 x 5 trigger body.
    ProbeUnit* MakeUnit(const std::string& name, float x, bool isAI, UnitType type = UnitType::Infantry,
                        int health = 100) {
        GameObject* o = world->CreateObject(name);
        o->transform().SetPosition({x, 2.5f, 0});
        o->SetLayer(isAI ? 9 : 8);
        auto* collider = o->AddComponent<BoxCollider2D>();
        collider->isTrigger = true;
        collider->size = {2, 5};
        auto* unit = o->AddComponent<ProbeUnit>();
        unit->team = isAI ? ai : player;
        unit->ourUnitType = type;
        unit->health = health;
        return unit;
    }

    // A template of a particle object with a trigger circle and the given particle component.
    template <class P> GameObject* ParticleTemplate(const std::string& name, float damage, float speed) {
        GameObject* t = world->CreateTemplate(name);
        t->AddComponent<SpriteRenderer>();
        t->AddComponent<CircleCollider2D>()->isTrigger = true;
        auto* p = t->AddComponent<P>();
        p->damage = damage;
        p->speed = speed;
        return t;
    }

    // A spell object template carrying component S.
    template <class S> GameObject* SpellTemplate(const std::string& name, GameObject* particle = nullptr) {
        GameObject* t = world->CreateTemplate(name);
        auto* s = t->AddComponent<S>();
        s->particle = particle;
        return t;
    }

    template <class T> std::vector<T*> Live() const { return world->FindObjectsOfType<T>(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->Step();
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    std::unique_ptr<World> world;
    std::unique_ptr<PhysicsWorld> physics;
    GameSettings* settings = nullptr;
    GameManager* game = nullptr;
    std::vector<bool> skyEffectAsks;  // the caster's side (isAI) of each sky effect the match was asked for
    std::vector<bool> age6EffectAsks; // the same for the sixth age's, at the end of a plane's flight
    Team* player = nullptr;
    Team* ai = nullptr;
};

} // namespace tf::game::testing
