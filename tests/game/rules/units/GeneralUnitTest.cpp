// The generals' heroes: each special ability's damage rule against the first units of the target's army, the
// bleed (never on a base, never twice), the halved spell and turret hits, and the death sequence that ends
// the match once, after the death animation, with the general recorded as beaten.
#include "game/rules/units/GeneralUnit.h"
#include "UnitFixture.h"
#include "engine/core/DataError.h"
#include "engine/core/ObjectLoader.h"
#include "engine/store/Store.h"
#include "game/rules/units/MeleeGeneral.h"
#include "game/rules/units/PoisonDoT.h"
#include "game/rules/units/TankGeneral.h"
#include "game/rules/units/VoltGeneral.h"
#include <nlohmann/json.hpp>

namespace tf::game::unittests {
namespace {

class GeneralHero : public UnitFixture {
protected:
    static constexpr int kHealth = 1000;

    // The hero on the AI side at x = 10, and the player's army front first: A at 0, B at -5, C at -30 (out of
    // reach), D at -2 (fourth in the army).
    void SetUp() override {
        UnitFixture::SetUp();
        hero = Place<MeleeGeneral>(ai, 10, UnitType::Special, 2000);
        a = Enlist<Unit>(player, 0, UnitType::Infantry, kHealth);
        b = Enlist<Unit>(player, -5, UnitType::Infantry, kHealth);
        c = Enlist<Unit>(player, -30, UnitType::Infantry, kHealth);
        d = Enlist<Unit>(player, -2, UnitType::Infantry, kHealth);
        Step(); // everyone starts with full health
    }
    std::vector<int> Lost() const {
        return {kHealth - a->health, kHealth - b->health, kHealth - c->health, kHealth - d->health};
    }

    MeleeGeneral* hero = nullptr;
    Unit *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(GeneralHero, EachAbilityDealsItsDamageRule) {
    struct Case {
        SpecialAbility ability;
        int target; // index of A, B, C, D
        std::vector<int> lost;
    } cases[] = {
        {SpecialAbility::None, 0, {30, 0, 0, 0}},
        // The first three units, counted from 1 with the target: the others within 20 take 1/count.
        {SpecialAbility::ShockWave, 0, {30, 15, 0, 0}},
        {SpecialAbility::ShockWave, 1, {30, 30, 0, 0}},
        // count / 3 of the damage to each of the first three within 20, the target not excluded.
        {SpecialAbility::SeismicWaves, 0, {10, 20, 0, 0}},
        {SpecialAbility::SeismicWaves, 3, {10, 20, 0, 0}},
        {SpecialAbility::KnockBack, 0, {30, 0, 0, 0}},
        {SpecialAbility::Bleed, 0, {30, 0, 0, 0}},
        {SpecialAbility::ShockBack, 0, {30, 15, 0, 0}},
        {SpecialAbility::Stun, 0, {0, 0, 0, 0}},
        {SpecialAbility::GroupStun, 0, {0, 0, 0, 0}},
        {SpecialAbility::Heal, 0, {0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        TearDown();
        SetUp();
        SCOPED_TRACE(EnumName(k.ability) + " on unit " + std::to_string(k.target));
        hero->specialAbility = k.ability;
        Unit* targets[] = {a, b, c, d};
        hero->SpecialAttack(30, targets[k.target]);
        EXPECT_EQ(Lost(), k.lost);
    }
}

TEST_F(GeneralHero, SeismicWavesWithNobodyNearHitsOnlyTheTargetInFull) {
    hero->specialAbility = SpecialAbility::SeismicWaves;
    hero->transform().SetPosition({60, 0, 0}); // 60 from A, 65 from B, 90 from C
    hero->SpecialAttack(30, c);
    EXPECT_EQ(Lost(), (std::vector<int>{0, 0, 30, 0}));
}

TEST_F(GeneralHero, RageGrowsWithTheHerosWounds) {
    hero->specialAbility = SpecialAbility::Rage;
    hero->health = 1000; // half of 2000
    hero->SpecialAttack(30, a);
    EXPECT_EQ(Lost()[0], 45);
    hero->health = 2000;
    hero->SpecialAttack(30, b);
    EXPECT_EQ(Lost()[1], 30);
}

TEST_F(GeneralHero, ASpecialTargetTakesHalfAgainFromEveryStep) {
    Unit* special = Enlist<Unit>(player, 1, UnitType::Special, kHealth);
    Step();
    for (SpecialAbility ability : {SpecialAbility::None, SpecialAbility::ShockWave, SpecialAbility::Bleed}) {
        SCOPED_TRACE(EnumName(ability));
        hero->specialAbility = ability;
        const int before = special->health;
        hero->SpecialAttack(30, special);
        EXPECT_EQ(before - special->health, 45);
    }
    // A shock wave's side blow on a Special unit: 30 / 2 x 1.5 (it is second in the army when B is hit).
    TearDown();
    SetUp();
    Unit* second = Enlist<Unit>(player, 1, UnitType::Special, kHealth);
    Step();
    player->army->units.erase(player->army->units.end() - 1);
    player->army->units.insert(player->army->units.begin() + 1, second);
    hero->specialAbility = SpecialAbility::ShockWave;
    hero->SpecialAttack(30, a);
    EXPECT_EQ(kHealth - second->health, 22);
}

TEST_F(GeneralHero, KnockBackThrowsTheEnemiesNearTheHeroAfterATenthOfASecond) {
    hero->specialAbility = SpecialAbility::KnockBack;
    hero->SpecialAttack(30, a);
    StepSeconds(0.05);
    EXPECT_EQ(Lost(), (std::vector<int>{30, 0, 0, 0}));
    StepSeconds(0.1);
    const std::vector<int> lost = Lost();
    for (int i : {0, 1, 3}) {
        const int extra = lost[static_cast<size_t>(i)] - (i == 0 ? 30 : 0);
        EXPECT_GE(extra, 11) << "unit " << i;
        EXPECT_LE(extra, 18) << "unit " << i;
    }
    EXPECT_EQ(lost[2], 0); // 40 away
    EXPECT_EQ(c->status, Unit::Status::Sober);
}

TEST_F(GeneralHero, ShockBackThrowsTheTargetAndItsNeighbours) {
    hero->specialAbility = SpecialAbility::ShockBack;
    hero->SpecialAttack(30, a);
    EXPECT_EQ(a->status, Unit::Status::BeingKnockedBack);
    EXPECT_EQ(b->status, Unit::Status::BeingKnockedBack);
    EXPECT_FLOAT_EQ(b->stunnedTimer, 0.4f);
    EXPECT_EQ(c->status, Unit::Status::Sober);
    EXPECT_EQ(d->status, Unit::Status::Sober);
    // On a base: the blow lands, nothing flies.
    DoorUnit* base = player->spawnBase.Get();
    hero->SpecialAttack(30, base);
    EXPECT_EQ(base->currentHealthDeficit, 30);
}

TEST_F(GeneralHero, BleedPoisonsAUnitOnceAndNeverABase) {
    hero->specialAbility = SpecialAbility::Bleed;
    GameObject* look = world->CreateTemplate("BleedLook");
    hero->OnHitAbilityEffect = look;
    hero->SpecialAttack(30, a);
    hero->SpecialAttack(30, a);
    std::vector<PoisonDoT*> poisons;
    a->gameObject().GetComponents(poisons);
    ASSERT_EQ(poisons.size(), 1u);
    EXPECT_EQ(poisons[0]->spellMaster.Get(), hero);
    EXPECT_NE(poisons[0]->poisonAni.Get(), nullptr);
    EXPECT_EQ(poisons[0]->poisonAni->transform().parent(), &a->transform());
    EXPECT_EQ(Lost()[0], 60);
    EXPECT_TRUE(Log::Contains("Trying to add poison"));
    // The poison ticks from the general.
    StepSeconds(0.55);
    EXPECT_EQ(Lost()[0], 85);

    DoorUnit* base = player->spawnBase.Get();
    hero->SpecialAttack(30, base);
    EXPECT_EQ(base->currentHealthDeficit, 30);
    EXPECT_EQ(base->gameObject().GetComponent<PoisonDoT>(), nullptr);
}

TEST_F(GeneralHero, SpellsAndTurretsHitHalfWhenTheHeroIsMadeSo) {
    struct Case {
        bool spellCut, turretCut;
        int spellLoss, turretLoss;
    } cases[] = {{true, true, 17, 20}, {false, false, 35, 40}};
    for (const Case& k : cases) {
        TearDown();
        SetUp();
        hero->decreasedGodSpellDamage = k.spellCut;
        hero->decreasedTurretDamage = k.turretCut;
        hero->TakeWorldDamage(35, nullptr);
        EXPECT_EQ(2000 - hero->health, k.spellLoss);
        BaseUnit* turret = Place<Unit>(player, -10, UnitType::Turret);
        const int before = hero->health;
        hero->TakeDamage(40, turret);
        EXPECT_EQ(before - hero->health, k.turretLoss);
    }
    // The volt hero always halves turret hits; the tank hero halves spells when made so.
    auto* volt = Place<VoltGeneral>(ai, 20, UnitType::Special, 500);
    auto* tank = Place<TankGeneral>(ai, 25, UnitType::Special, 500);
    tank->decreasedGodSpellDamage = true;
    Step();
    volt->TakeDamage(40, Place<Unit>(player, -10, UnitType::Turret));
    EXPECT_EQ(volt->health, 480);
    tank->TakeWorldDamage(35, nullptr);
    EXPECT_EQ(tank->health, 483);
}

TEST_F(GeneralHero, OnlyTheMeleeHeroDeclinesTheGhostLook) {
    ai->beGhosts = true;
    ai->GhostSmoke = world->CreateTemplate("GhostSmoke");
    auto* melee = Place<MeleeGeneral>(ai, 20, UnitType::Special);
    auto* volt = Place<VoltGeneral>(ai, 25, UnitType::Special);
    Step();
    EXPECT_TRUE(melee->transform().Children().empty());
    EXPECT_EQ(volt->transform().Children().size(), 1u); // the ghost smoke
}

TEST_F(GeneralHero, DeathEndsTheMatchOnceAfterTheDeathAnimation) {
    GlobalVariables::SetGeneralsMode(true, GlobalVariables::AIOpponent::BromTheBasher);
    GlobalVariables::SetWorldSpeed(GlobalVariables::WorldSpeed::Fastest);
    hero->deathAnimationTime = 2;
    int ended = 0;
    DoorUnit* aiBase = ai->spawnBase.Get();
    aiBase->didDie.Add([&](DoorUnit* base) {
        EXPECT_EQ(base, aiBase);
        ++ended;
    });
    hero->TakeDamage(5000, a);
    EXPECT_TRUE(hero->isDead);
    EXPECT_TRUE(hero->DeathSequenceRan());
    EXPECT_EQ(GlobalVariables::currentSpeed, GlobalVariables::WorldSpeed::Normal);
    EXPECT_FALSE(player->isFighting);
    EXPECT_EQ(SaveManager::TheStore().GetInt("BromKeyDefeated", 0), 1);
    EXPECT_GE(hero->diedAt, 0);
    hero->TakeWorldDamage(100, nullptr); // a dead hero's body: no second sequence
    StepSeconds(1.9);
    EXPECT_EQ(ended, 0);
    StepSeconds(0.2);
    EXPECT_EQ(ended, 1);
    StepSeconds(3);
    EXPECT_EQ(ended, 1);
}

TEST_F(GeneralHero, NoForcedEndWhenThePlayersBaseFellFirst) {
    int ended = 0;
    ai->spawnBase->didDie.Add([&](DoorUnit*) { ++ended; });
    hero->TakeDamage(5000, a);
    player->spawnBase->TakeDamage(1e6f, nullptr);
    ASSERT_TRUE(player->spawnBase->IsDead());
    StepSeconds(hero->deathAnimationTime + 0.5);
    EXPECT_EQ(ended, 0);
}

TEST_F(GeneralHero, AnUnknownAbilityIsRefusedNamingTheField) {
    const nlohmann::json hero = nlohmann::json::parse(R"({"templates": [{"name": "Hero", "components": [
        {"type": "MeleeGeneral", "specialAbility": "Smash"}]}]})");
    ObjectLoader loader(*world);
    try {
        loader.LoadJson(hero, "heroes.json");
        loader.Finish();
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "heroes.json");
        EXPECT_NE(e.path().find("specialAbility"), std::string::npos) << e.path();
    }
    EXPECT_EQ(world->FindTemplate("Hero"), nullptr);
}

} // namespace
} // namespace tf::game::unittests
