// The damage contract of units: counter bonus, truncations, armour after truncation, world damage, death
// once, and the notifications a hit raises for the presentation.
#include <cmath>
#include <utility>
#include <vector>

#include "UnitFixture.h"
#include "game/rules/spells/BaseSpell.h"
#include "game/rules/units/MeleeUnit.h"

namespace tf::game::unittests {
namespace {

class UnitDamage : public UnitFixture {
protected:
    // An attacker of a type, standing by (never stepped).
    BaseUnit* Attacker(UnitType type) {
        auto* a = Place<Unit>(player, -10, type);
        return a;
    }
};

struct CounterCase {
    UnitType attacker, receiver;
    float blow;
    int expectedLoss;
    bool bonus;
};

TEST_F(UnitDamage, CounterBonusAndTruncation) {
    const std::vector<CounterCase> cases = {
        {UnitType::Infantry, UnitType::Support, 20.7f, 31, true}, // 31.05 truncated
        {UnitType::Support, UnitType::AntiArmor, 10, 15, true},
        {UnitType::AntiArmor, UnitType::Armor, 10, 15, true},
        {UnitType::Armor, UnitType::Infantry, 10, 15, true},
        {UnitType::Support, UnitType::Armor, 20.7f, 20, false}, // no bonus, truncated
        {UnitType::Infantry, UnitType::Infantry, 10, 10, false},
        {UnitType::Special, UnitType::Support, 10, 10, false}, // Special never gets it
        {UnitType::Turret, UnitType::AntiArmor, 10, 10, false},
        {UnitType::Armor, UnitType::Special, 10, 10, false},    // nor takes it
        {UnitType::Infantry, UnitType::Support, 0.9f, 1, true}, // 1.35 -> 1
        {UnitType::Support, UnitType::Support, 0.9f, 0, false}, // 0.9 -> 0: nothing lost
    };
    for (const CounterCase& c : cases) {
        auto* target = Place<Unit>(ai, 10, c.receiver, 100);
        Step(); // Start: health = 100
        BaseUnit* sender = Attacker(c.attacker);
        std::vector<int> told;
        int id = ai->didUnitTakeDamage.Add([&](BaseUnit*, BaseUnit*, int d) { told.push_back(d); });
        target->TakeDamage(c.blow, sender);
        ai->didUnitTakeDamage.Remove(id);
        SCOPED_TRACE(std::string(EnumName(c.attacker)) + " on " + EnumName(c.receiver));
        EXPECT_EQ(target->health, 100 - c.expectedLoss);
        ASSERT_EQ(told.size(), 1u); // the team hears every blow, even one of 0
        EXPECT_EQ(told[0], c.expectedLoss);
        EXPECT_EQ(BaseUnit::CounterMultiplier(c.attacker, c.receiver) > 1, c.bonus);
    }
}

TEST_F(UnitDamage, ArmourDividesAfterTruncationAndAfterTheTeamIsTold) {
    player->upgradeManager->armoredArmor.LevelUp(); // 1.25 for Armor
    auto* tank = Place<Unit>(player, 0, UnitType::Armor, 100);
    Step();
    int told = -1;
    player->didUnitTakeDamage.Add([&](BaseUnit*, BaseUnit*, int d) { told = d; });
    tank->TakeDamage(20.7f, Place<Unit>(ai, 10, UnitType::Support));
    EXPECT_EQ(told, 20);         // before armour
    EXPECT_EQ(tank->health, 84); // 20 / 1.25 = 16

    player->upgradeManager->infantryArmor.LevelUp(); // 1.5 for Infantry
    auto* foot = Place<Unit>(player, 0, UnitType::Infantry, 100);
    Step();
    foot->TakeDamage(10, Place<Unit>(ai, 10, UnitType::Infantry));
    EXPECT_EQ(foot->health, 94); // 10 / 1.5 = 6.67 -> 6
}

TEST_F(UnitDamage, DeathAtZeroOnceAndDamageAfterDeathStillCounts) {
    auto* u = Place<Unit>(ai, 10, UnitType::Infantry, 20);
    Step();
    BaseUnit* sender = Attacker(UnitType::Support);
    int deaths = 0, hits = 0;
    ai->didUnitDie.Add([&](BaseUnit* dead, BaseUnit* killer) {
        ++deaths;
        EXPECT_EQ(dead, u);
        EXPECT_EQ(killer, sender);
    });
    ai->didUnitTakeDamage.Add([&](BaseUnit*, BaseUnit*, int) { ++hits; });
    u->TakeDamage(19, sender);
    EXPECT_FALSE(u->isDead); // 1 left: lives
    u->TakeDamage(1, sender);
    EXPECT_TRUE(u->isDead); // exactly 0: dies
    u->TakeDamage(5, sender);
    EXPECT_EQ(u->health, -5); // not clamped, still applied
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hits, 3);
}

class CountingSpell : public BaseSpell {
    TF_COMPONENT(CountingSpell, BaseSpell)
public:
    std::vector<BaseUnit*> kills;
    void KilledAUnit(BaseUnit* unitKilled) override { kills.push_back(unitKilled); }
};

TF_DEFINE_COMPONENT(CountingSpell)

TEST_F(UnitDamage, WorldDamageKillsWithoutTheTeamsNotifications) {
    auto* u = Place<MeleeUnit>(ai, 10, UnitType::Infantry, 20);
    Step();
    auto* spell = world->CreateObject("spell")->AddComponent<CountingSpell>();
    int deaths = 0, hits = 0;
    ai->didUnitDie.Add([&](BaseUnit*, BaseUnit*) { ++deaths; });
    ai->didUnitTakeDamage.Add([&](BaseUnit*, BaseUnit*, int) { ++hits; });
    ai->upgradeManager->infantryArmor.LevelUp();
    u->TakeWorldDamage(10, spell);
    EXPECT_EQ(u->health, 10); // no armour, no bonus
    u->TakeWorldDamage(25, spell);
    EXPECT_TRUE(u->isDead);
    u->TakeWorldDamage(25, spell); // a second lethal blow tells nobody
    ASSERT_EQ(spell->kills.size(), 1u);
    EXPECT_EQ(spell->kills[0], u);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(hits, 0);
}

TEST_F(UnitDamage, BaseUnitsLikeTurretsCannotBeHurt) {
    auto* turret = world->CreateObject("turret")->AddComponent<BaseUnit>();
    turret->ourUnitType = UnitType::Turret;
    turret->Setup(player, nullptr);
    int hits = 0;
    player->didUnitTakeDamage.Add([&](BaseUnit*, BaseUnit*, int) { ++hits; });
    turret->TakeDamage(50, Attacker(UnitType::Armor));
    turret->TakeWorldDamage(50, nullptr);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(turret->DisplayAttackDamage(), "");
    EXPECT_EQ(turret->HealthBarPosition().x, turret->transform().position().x);
}

TEST_F(UnitDamage, AIHealthScalesWithTheDifficulty) {
    struct Case {
        GlobalVariables::Difficulty difficulty;
        int ai, player;
    };
    for (Case c : {Case{GlobalVariables::Difficulty::Hard, 153, 99},
                   Case{GlobalVariables::Difficulty::Easy, 59, 99}}) {
        GlobalVariables::SetDifficulty(c.difficulty);
        auto* a = Place<Unit>(ai, 10, UnitType::Infantry, 99);
        auto* p = Place<Unit>(player, -10, UnitType::Infantry, 99);
        Step();
        EXPECT_EQ(a->health, c.ai);
        EXPECT_EQ(a->startingHealth, c.ai);
        EXPECT_EQ(p->health, c.player);
    }
}

// What a hit tells the presentation, as notifications: the unit its remaining health and its death (its
// health bar listens), the side a number for each blow it took (its damage numbers listen), in the style
// of the blow, near the bar, and only while damage numbers are on.
TEST_F(UnitDamage, HitsRaiseHealthChangesAndAskTheSideForNumbers) {
    GameObject* bar = world->CreateTemplate("Bar"); // a bare bar: no presentation here
    auto* target = Place<Unit>(ai, 10, UnitType::Support, 100);
    target->healthPrefab = bar;
    Step(); // Start: the bar above the unit
    ASSERT_NE(target->HealthBarObject(), nullptr);
    std::vector<float> health;
    int dying = 0;
    target->didChangeHealth.Add([&](float left) { health.push_back(left); });
    target->didStartDying.Add([&] { ++dying; });
    std::vector<DamageTextRequest> asked;
    EXPECT_FALSE(ai->ShowsDamageText());
    ai->didAskDamageText.Add([&](const DamageTextRequest& r) { asked.push_back(r); });
    EXPECT_TRUE(ai->ShowsDamageText());

    using Kind = DamageTextRequest::Kind;
    target->TakeDamage(10, Attacker(UnitType::Infantry)); // counter: 15, a critical strike
    auto* turret = world->CreateObject("turret")->AddComponent<BaseUnit>();
    turret->ourUnitType = UnitType::Turret;
    turret->Setup(player, nullptr);
    target->TakeDamage(10, turret);
    target->TakeWorldDamage(5, nullptr);
    GameSettings::Instance()->showDamageText = false;
    target->TakeDamage(10, Attacker(UnitType::Support)); // no number
    GameSettings::Instance()->showDamageText = true;
    EXPECT_EQ(health, (std::vector<float>{0.85f, 0.75f, 0.70f, 0.60f}));
    ASSERT_EQ(asked.size(), 3u);
    const std::vector<std::pair<Kind, int>> expected = {
        {Kind::Damage, 15}, {Kind::TurretDamage, 10}, {Kind::Damage, 5}};
    for (size_t i = 0; i < asked.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(asked[i].kind, expected[i].first);
        EXPECT_EQ(asked[i].amount, expected[i].second);
        EXPECT_EQ(asked[i].hasBonusDamage, i == 0);
        EXPECT_TRUE(asked[i].isAI);
        const Vec3 d = asked[i].position - target->HealthBarPosition();
        EXPECT_LE(std::abs(d.x), 0.8f);
        EXPECT_LE(std::abs(d.y), 0.8f);
    }
    target->TakeDamage(100, Attacker(UnitType::Support)); // the killing blow: a death, no health change
    EXPECT_EQ(dying, 1);
    EXPECT_EQ(health.size(), 4u);
}

// A heavy blow asks the side for a camera shake; the side only passes it on.
TEST_F(UnitDamage, AShakeIsAskedForNotRun) {
    std::vector<std::pair<float, float>> shakes;
    player->didAskScreenShake.Add([&](float d, float m) { shakes.emplace_back(d, m); });
    player->ShakeScreen(0.3f, 0.18f);
    EXPECT_EQ(shakes, (std::vector<std::pair<float, float>>{{0.3f, 0.18f}}));
}

} // namespace
} // namespace tf::game::unittests
