// Research records and factors, unit locks per age, damage through armour and the counter table, and the
// match controller's rules.
#include "MatchFixture.h"
#include "game/rules/core/DataHandler.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameOverManager.h"

namespace tf::game::testing {
namespace {

// Walks one ladder from bottom to top. An upgrade without levels counts as being at its maximum
// with a neutral factor of 1, so callers can multiply by it without a check.
TEST(UpgradeRecord, LadderLevelsBonusesAndNames) {
    Upgrade empty;
    EXPECT_FLOAT_EQ(empty.CurrentBonus(), 1.0f);
    EXPECT_TRUE(empty.AtMaxLevel());

    Upgrade u = Ladder({{0, 1.0f}, {200, 1.25f}, {400, 1.5f}});
    u.levels[1].name = "Sharper blades";
    // MaxLevel is the last index, not the number of levels: three entries give 2.
    EXPECT_EQ(u.MaxLevel(), 2);
    EXPECT_EQ(u.Name(), "line"); // level 0 has no name of its own
    u.LevelUp();
    EXPECT_FLOAT_EQ(u.CurrentBonus(), 1.25f);
    EXPECT_EQ(u.NextUpgradeCost(), 400);
    EXPECT_FLOAT_EQ(u.NextUpgradeBonus(), 1.5f);
    // One step up out of two possible is 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(u.LevelPercentage(), 0.5f);
    EXPECT_EQ(u.Name(), "Sharper blades");
    u.LevelUp();
    EXPECT_TRUE(u.AtMaxLevel());
    EXPECT_EQ(u.Data(7).cost, 0); // outside the ladder: a default level, never a read past the end
}

using Research = MatchFixture;

// Checks which ladder feeds which unit type, and that types without a ladder for a factor get the
// neutral 1. Door is the exception, with a damage factor of 0.
TEST_F(Research, FactorsByUnitType) {
    BuildTeams();
    UpgradeManager& r = *player->upgradeManager;
    // A ladder of one level applies its bonus at once, so no research has to be bought here.
    r.supportDamage = Ladder({{0, 1.1f}});
    r.infantryDamge = Ladder({{0, 1.2f}});
    r.armoredArmor = Ladder({{0, 1.5f}});
    r.turretRange = Ladder({{0, 1.3f}});
    r.supportRange = Ladder({{0, 1.4f}});
    struct Case {
        UnitType type;
        float damage, range, armor;
    } cases[] = {
        {UnitType::Support, 1.1f, 1.4f, 1.0f}, {UnitType::Infantry, 1.2f, 1.0f, 1.0f},
        {UnitType::Armor, 1.0f, 1.0f, 1.5f},   {UnitType::Turret, 1.0f, 1.3f, 1.0f},
        {UnitType::Door, 0.0f, 1.0f, 1.0f},    {UnitType::Special, 1.0f, 1.0f, 1.0f},
        {UnitType::World, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_FLOAT_EQ(r.DamageBonus(c.type), c.damage);
        EXPECT_FLOAT_EQ(r.RangeBonus(c.type), c.range);
        EXPECT_FLOAT_EQ(r.ArmorBonus(c.type), c.armor);
    }
}

// Only the unlock upgrade of the current age decides what is locked. Age 1 locks Special and age 2
// is changed to lock Armor, so moving up swaps one lock for the other.
TEST_F(Research, EachAgeLocksItsOwnTypeUntilResearched) {
    BuildTeams();
    UpgradeManager& r = *player->upgradeManager;
    r.unitAgeUnlockUpgrades[1].unitType = UnitType::Armor;
    EXPECT_TRUE(r.UnitTypeIsCurrentlyLocked(UnitType::Special));
    EXPECT_FALSE(r.UnitTypeIsCurrentlyLocked(UnitType::Armor));
    // Exactly the price of the unlock level, so the purchase leaves 0.
    player->currentGold = 50;
    player->PerformResearch(*r.CurrentAgeUnitUnlockUpgrade());
    EXPECT_EQ(player->currentGold, 0);
    EXPECT_FALSE(r.UnitTypeIsCurrentlyLocked(UnitType::Special));
    // Exactly the first evolution's cost of 100.
    player->currentXP = 100;
    player->UpgradeAge(); // age 2 locks Armor, and age 1's unlock no longer matters
    EXPECT_TRUE(r.UnitTypeIsCurrentlyLocked(UnitType::Armor));
    EXPECT_FALSE(r.UnitTypeIsCurrentlyLocked(UnitType::Special));
    // The setting overrides the lock without any research being bought.
    settings->autoUnlockUnits = true;
    EXPECT_FALSE(r.UnitTypeIsCurrentlyLocked(UnitType::Armor));
}

// The order of the sums matters: the blow is multiplied by 1.5 if the counter bonus applies, cut
// to a whole number, divided by the receiver's armour and cut again. Turret on Infantry is 10 /
// 1.5 = 6.67, so 6 health is lost.
TEST_F(Research, DamageTakesTheCounterBonusThenArmourAfterTruncation) {
    BuildTeams();
    // Armour is set on the player's side because the receivers are spawned there; the blows come
    // from the AI's units.
    player->upgradeManager->armoredArmor = Ladder({{0, 1.25f}});
    player->upgradeManager->infantryArmor = Ladder({{0, 1.5f}});
    struct Case {
        UnitType attacker, receiver;
        float blow;
        int lost;
        bool bonus;
    } cases[] = {
        {UnitType::Infantry, UnitType::Support, 20.7f, 31, true},   // 31.05 -> 31
        {UnitType::Support, UnitType::Armor, 20.7f, 16, false},     // 20 / 1.25
        {UnitType::Turret, UnitType::Infantry, 10.0f, 6, false},    // 10 / 1.5 -> 6
        {UnitType::Armor, UnitType::Infantry, 10.0f, 10, true},     // 15 / 1.5
        {UnitType::AntiArmor, UnitType::Special, 10.0f, 10, false}, // Special never takes the bonus
        {UnitType::Infantry, UnitType::Infantry, 0.9f, 0, false},   // nothing lost, still reported
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.attacker) + " on " + EnumName(c.receiver));
        GameObject* t = UnitTemplate("R" + EnumName(c.receiver), c.receiver, 10, 1, 1, 100);
        Unit* receiver = player->SpawnUnitInstantly(*t);
        GameObject* s = UnitTemplate("S" + EnumName(c.attacker), c.attacker, 10);
        Unit* sender = ai->SpawnUnitInstantly(*s);
        Step();
        std::vector<int> reported;
        player->didUnitTakeDamage.Add([&](BaseUnit*, BaseUnit*, int d) { reported.push_back(d); });
        receiver->TakeDamage(c.blow, sender);
        EXPECT_EQ(receiver->health, 100 - c.lost);
        ASSERT_EQ(reported.size(), 1u);
        // Listeners hear the damage before armour: Turret on Infantry reports 10 although only 6
        // health is lost.
        EXPECT_EQ(reported[0], static_cast<int>((c.bonus ? 1.5f : 1.0f) * c.blow));
        // The listener holds a reference to this pass's local vector, so it has to go before the
        // vector does.
        player->didUnitTakeDamage.Clear();
    }
}

// Difficulty changes startingHealth itself as well as the current health, and only for the AI.
// From 99, Hard gives 153 and Easy 59, while the player's unit stays at 99.
TEST_F(Research, AIHealthScalesWithTheDifficulty) {
    struct Case {
        GlobalVariables::Difficulty d;
        int ai, player;
    } cases[] = {{GlobalVariables::Difficulty::Hard, 153, 99}, {GlobalVariables::Difficulty::Easy, 59, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.d));
        // A whole new game for each difficulty. The difficulty is then set before the teams and
        // units are made, and TearDown puts it back to its starting value.
        SetUp();
        GlobalVariables::SetDifficulty(c.d);
        BuildTeams();
        Unit* a = ai->SpawnUnitInstantly(*UnitTemplate("A", UnitType::Infantry, 10, 1, 1, 99));
        Unit* p = player->SpawnUnitInstantly(*UnitTemplate("P", UnitType::Infantry, 10, 1, 1, 99));
        Step();
        EXPECT_EQ(a->startingHealth, c.ai);
        EXPECT_EQ(a->health, c.ai);
        EXPECT_EQ(p->health, c.player);
        TearDown();
    }
}

// Adds a match controller with its data and game-over components on top of the two teams.
class Rules : public MatchFixture {
protected:
    // The controller gets its teams and its listener before EndSceneBuild, so an age announced
    // while the components wake would be recorded too. Global modes such as the generals' mode
    // must be set before this call.
    void BuildMatch() {
        world->BeginSceneBuild();
        player = MakeTeam("Player", -60, {100, 200, 300});
        ai = MakeTeam("AI", 60, {100, 200, 300});
        GameObject* gmObject = world->CreateObject("GameManager");
        data = gmObject->AddComponent<DataHandler>();
        over = gmObject->AddComponent<GameOverManager>();
        gm = gmObject->AddComponent<GameManager>();
        gm->player = player;
        gm->AI = ai;
        shownAges.clear();
        // The world age the scenery and sky are told to show, in order.
        gm->DidChangeWorldAge.Add([this](int age) { shownAges.push_back(age); });
        world->EndSceneBuild();
        player->opposingTeam = ai;
        ai->opposingTeam = player;
        ai->isAI = true;
        Step();
    }
    DataHandler* data = nullptr;
    GameOverManager* over = nullptr;
    GameManager* gm = nullptr;
    std::vector<int> shownAges; // world ages announced, in order
};

// currentAge counts from 0 and picks the entry of data->ages. At index 1 the Knight must be
// queued; the Rider at index 0 is there to catch a lookup in the wrong age.
TEST_F(Rules, SpawnUnitOfArmorQueuesTheAgesArmoredTemplate) {
    BuildMatch();
    GameObject* armored = UnitTemplate("Knight", UnitType::Armor, 10);
    data->ages[1].Armored = armored;
    data->ages[0].Armored = UnitTemplate("Rider", UnitType::Armor, 10);
    player->ageManager->currentAge = 1;
    player->currentGold = 100;
    EXPECT_EQ(gm->SpawnUnit(UnitType::Armor), QueueUnitResult::SuccessfullyQueued);
    ASSERT_EQ(player->army->spawnQueue.size(), 1u);
    EXPECT_EQ(player->army->spawnQueue[0]->unitName, "Knight");
    // No turret template was given for that age, and the answer is null.
    EXPECT_EQ(gm->GetUnitPrefab(UnitType::Turret, 1), nullptr);
}

// Damage is divided by 20 in whole numbers. The last row depends on it: 19 / 20 gives 0, whereas a
// fractional 0.95 would lift the sum above 90.
TEST(ResignRule, AdvertWhenSecondsPlusDamageOverTwentyExceedNinety) {
    EXPECT_TRUE(GameManager::ResignDeservesAnAd(60, 700));  // 60 + 35 = 95
    EXPECT_FALSE(GameManager::ResignDeservesAnAd(60, 599)); // 60 + 29 = 89
    EXPECT_FALSE(GameManager::ResignDeservesAnAd(90, 19));  // 90 + 0 is not above 90
}

// worldAge counts from 1 and moves with the player's upgrades, while the listener shows when the
// scenery is told to change. Against Hades the two part: worldAge still rises to 2 but nothing is
// announced.
TEST_F(Rules, WorldAgeFollowsThePlayerOnlyAndHadesKeepsTheScenery) {
    BuildMatch();
    // Enough for both of the player's upgrades, which cost 100 and 200.
    player->currentXP = ai->currentXP = 1000;
    ai->UpgradeAge();
    EXPECT_EQ(gm->worldAge, 1);
    player->UpgradeAge();
    player->UpgradeAge();
    EXPECT_EQ(gm->worldAge, 3);
    EXPECT_EQ(shownAges, (std::vector<int>{2, 3}));
    player->currentXP = 0;
    player->UpgradeAge(); // refused: nothing changes
    EXPECT_EQ(gm->worldAge, 3);

    // The second half needs a new match. The mode is set after TearDown, which resets the global
    // variables, and before the controller is built.
    TearDown();
    SetUp();
    GlobalVariables::SetGeneralsMode(true, GlobalVariables::AIOpponent::Hades);
    BuildMatch();
    player->currentXP = 1000;
    player->UpgradeAge();
    EXPECT_EQ(gm->worldAge, 2);
    EXPECT_TRUE(shownAges.empty());
    gm->IncreaseStartingAge(3); // a general's later start moves the scenery even against Hades
    EXPECT_EQ(shownAges, std::vector<int>{3});
}

// The speeds run 1, 1.5, 2 and back to 1. Whole numbers are written without a decimal part.
TEST_F(Rules, ChangeWorldSpeedCyclesAndAnswersTheScaleAsText) {
    BuildMatch();
    EXPECT_EQ(gm->ChangeWorldSpeed(), "1.5");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.5f);
    EXPECT_EQ(gm->ChangeWorldSpeed(), "2");
    EXPECT_EQ(gm->ChangeWorldSpeed(), "1");
}

// Steps are counted at 60 a second whatever the time scale, so the slowdown is measured in real
// time. The frame limits only stop the loops from running forever if the scale does not fall.
TEST_F(Rules, SlowDownHalvesTheClockQuicklyThenStopsIt) {
    BuildMatch();
    over->GameOverSlowDown();
    EXPECT_TRUE(Log::Contains("Game is over"));
    int frames = 0;
    while (Time::TimeScale() > 0.5f && frames < 10000) {
        Step();
        ++frames;
    }
    // Half speed must come after 0.45 to 0.75 seconds, that is 27 to 45 steps.
    EXPECT_NEAR(frames / 60.0, 0.6, 0.15);
    while (Time::TimeScale() > 0 && frames < 100000) {
        Step();
        ++frames;
    }
    // The count goes on from the first loop, so the 25 seconds run from the start of the slowdown
    // to the full stop.
    EXPECT_NEAR(frames / 60.0, 25, 3);
    // Further steps must leave the clock stopped.
    Step(30);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

} // namespace
} // namespace tf::game::testing
