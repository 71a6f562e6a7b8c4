// The harness's bot: its choice of unit against what the enemy fields, and its play through the team's
// actions (queueing, unlock research, evolving, casting, tower blocks and turrets).
#include "game/rules/ai/BotPlayer.h"

#include <map>

#include "AIFixture.h"

namespace tf::game::testing {
namespace {

using Counts = std::array<int, BotPlayer::kUnitTypes>;
using Allowed = std::array<bool, BotPlayer::kUnitTypes>;
constexpr Allowed kAll = {true, true, true, true, true};

// A population of players: consecutive seeds spread evenly over the shares, the same seed always draws the
// same member, and a member with no share never plays.
TEST(BotPopulationTest, SeedsSpreadEvenlyOverTheShares) {
    using Share = BotPlayer::Share;
    const std::vector<Share> population = {
        {"BotPlayer.a", 0.25f}, {"BotPlayer.none", 0}, {"BotPlayer.b", 0.4f}, {"BotPlayer.c", 0.35f}};
    for (int seeds : {20, 100}) {
        std::map<std::string, int> count;
        for (int seed = 1; seed <= seeds; ++seed)
            ++count[BotPlayer::DrawProfile(population, static_cast<uint64_t>(seed))];
        SCOPED_TRACE(seeds);
        EXPECT_NEAR(count["BotPlayer.a"], 0.25 * seeds, 1.0);
        EXPECT_NEAR(count["BotPlayer.b"], 0.40 * seeds, 1.0);
        EXPECT_NEAR(count["BotPlayer.c"], 0.35 * seeds, 1.0);
        EXPECT_EQ(count.count("BotPlayer.none"), 0u);
        EXPECT_EQ(count.count(""), 0u);
    }
    EXPECT_EQ(BotPlayer::DrawProfile(population, 7), BotPlayer::DrawProfile(population, 7));
    EXPECT_EQ(BotPlayer::DrawProfile({}, 7), "");
    EXPECT_EQ(BotPlayer::DrawProfile({{"BotPlayer.a", 0}}, 7), "");
    EXPECT_EQ(BotPlayer::DrawProfile({{"BotPlayer.a", 1}}, 0), "BotPlayer.a");
}

TEST(BotChoiceTest, FollowsTheMixAndLeansTowardsTheCounters) {
    struct Case {
        const char* what;
        std::vector<float> mix;
        float counterWeight;
        Counts own, enemy;
        Allowed allowed;
        int expected;
    };
    const std::vector<float> even = {1, 1, 1, 1, 0};
    for (const Case& c : std::vector<Case>{
             {"only infantry wanted", {0, 1, 0, 0, 0}, 0, {}, {}, kAll, 1},
             {"the type furthest below its share", even, 0, {2, 2, 0, 2, 0}, {}, kAll, 2},
             {"armour is met by anti-armour", even, 5, {1, 1, 1, 1, 0}, {0, 0, 0, 6, 0}, kAll, 2},
             {"support is met by infantry", even, 5, {1, 1, 1, 1, 0}, {6, 0, 0, 0, 0}, kAll, 1},
             {"infantry is met by armour", even, 5, {1, 1, 1, 1, 0}, {0, 6, 0, 0, 0}, kAll, 3},
             {"anti-armour is met by support", even, 5, {1, 1, 1, 1, 0}, {0, 0, 6, 0, 0}, kAll, 0},
             {"a countered type not in the mix",
              {0, 1, 0, 0, 0},
              5,
              {0, 3, 0, 0, 0},
              {0, 0, 0, 9, 0},
              kAll,
              2},
             {"a locked type is skipped", {0, 0, 0, 0, 1}, 0, {}, {}, {true, true, true, true, false}, -1},
             {"nothing allowed", even, 1, {}, {1, 1, 1, 1, 0}, {}, -1}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BotPlayer::ChooseUnitType(c.mix, c.counterWeight, c.own, c.enemy, c.allowed), c.expected);
    }
}

class BotPlayerTest : public AIFixture {
protected:
    // A quiet AI script (nothing spawned for 1000 s) and a bot on the player's side.
    BotPlayer* BuildWithBot(int evolutionCost = 100) {
        Build(SameEveryAge({Event(1000, 900, 900)}), evolutionCost);
        bot = player->gameObject().AddComponent<BotPlayer>();
        bot->thinkInterval = 0.25f;
        bot->mix = {1, 1, 1, 1, 0};
        bot->researchGoldReserve = 0;
        bot->turretGoldReserve = 0;
        bot->spellRetrySeconds = 1;
        player->goldPerSecond = 0;
        player->xpPerSecond = 0;
        ai->xpPerSecond = 0;
        return bot;
    }
    BotPlayer* bot = nullptr;
};

TEST_F(BotPlayerTest, KeepsItsQueueFilledThroughTheTeam) {
    BuildWithBot();
    bot->unlockResearch = false;
    player->currentGold = 1000;
    std::vector<QueueUnitResult> results;
    player->didAttemptQueueUnitDelegate.Add([&](Unit*, QueueUnitResult r) { results.push_back(r); });
    StepSeconds(0.5);
    EXPECT_EQ(player->army->spawnQueue.size(), 2u);
    StepSeconds(4);
    EXPECT_EQ(player->army->CurrentPopulation(), 6);
    for (QueueUnitResult r : results)
        EXPECT_EQ(r, QueueUnitResult::SuccessfullyQueued);
    EXPECT_EQ(player->currentGold, 1000 - 10 * static_cast<int>(results.size()));
    // Every type of the mix got its share.
    std::array<int, 5> counts{};
    for (const auto& u : player->army->units)
        ++counts[static_cast<size_t>(u->ourUnitType)];
    for (const auto& u : player->army->spawnQueue)
        ++counts[static_cast<size_t>(u->ourUnitType)];
    for (int k = 0; k < 4; ++k)
        EXPECT_GE(counts[static_cast<size_t>(k)], 1) << k;
    EXPECT_EQ(counts[4], 0);
}

TEST_F(BotPlayerTest, ResearchesTheUnlockOfALockedTypeBeforeBuyingIt) {
    BuildWithBot();
    bot->mix = {0, 0, 0, 0, 1}; // only the special, which the age's unlock research locks
    bot->unlockResearch = false;
    player->currentGold = 100;
    StepSeconds(2);
    EXPECT_TRUE(player->army->spawnQueue.empty());
    EXPECT_EQ(player->currentGold, 100);
    bot->unlockResearch = true;
    StepSeconds(0.5);
    EXPECT_EQ(player->upgradeManager->CurrentAgeUnitUnlockUpgrade()->currentLevel, 1);
    ASSERT_FALSE(player->army->spawnQueue.empty());
    EXPECT_EQ(player->army->spawnQueue.front()->unitName, "Special1");
}

TEST_F(BotPlayerTest, FallsBackToTheCheapestUnitAfterSaving) {
    BuildWithBot();
    bot->unlockResearch = false;
    bot->mix = {0, 0, 0, 1, 0};
    bot->maxSaveSeconds = 2;
    // Armor costs 10 in age 1: make it dearer than the gold at hand.
    gm->GetUnitPrefab(UnitType::Armor, 1)->GetComponent<Unit>()->cost = 40;
    player->currentGold = 25;
    StepSeconds(1.5);
    EXPECT_TRUE(player->army->spawnQueue.empty());
    StepSeconds(0.8);
    // One cheap unit, then the bot saves again for the armour.
    ASSERT_EQ(player->army->spawnQueue.size(), 1u);
    EXPECT_EQ(player->army->spawnQueue.front()->unitName, "Support1");
    EXPECT_EQ(player->currentGold, 15);
}

TEST_F(BotPlayerTest, EvolvesAsSoonAsTheXPAllows) {
    BuildWithBot(100);
    player->currentXP = 90;
    StepSeconds(1);
    EXPECT_EQ(player->CurrentAge(), 1);
    player->currentXP = 250;
    StepSeconds(0.5);
    EXPECT_EQ(player->CurrentAge(), 3); // two evolutions, one per decision
    EXPECT_EQ(player->currentXP, 50);
}

TEST_F(BotPlayerTest, CastsAgainstACrowdOnceTheSpellIsReady) {
    BuildWithBot(100000);
    bot->spellMinEnemyUnits = 4;
    player->currentXP = 120;
    std::vector<CastSpellResult> casts;
    player->didAttemptCastSpellDelegate.Add([&](CastSpellResult r, Team*, Spell*) { casts.push_back(r); });
    for (int i = 0; i < 3; ++i)
        ai->SpawnUnitInstantly(*gm->GetUnitPrefab(UnitType::Infantry, 1));
    StepSeconds(6);
    EXPECT_TRUE(casts.empty()); // three are not a crowd
    ai->SpawnUnitInstantly(*gm->GetUnitPrefab(UnitType::Infantry, 1));
    StepSeconds(1);
    EXPECT_EQ(casts, std::vector<CastSpellResult>{CastSpellResult::SuccessfullyCastSpell});
    StepSeconds(3); // cooling down: the bot does not even try
    EXPECT_EQ(casts.size(), 1u);
    StepSeconds(2);
    EXPECT_EQ(casts.size(), 2u);
    EXPECT_EQ(player->currentXP, 20);
}

TEST_F(BotPlayerTest, KeepsItsXPReserveForTheNextEvolution) {
    // The spell costs 50 XP, the next evolution 1000; a reserve of 0.5 keeps 500 XP after a cast.
    BuildWithBot(1000);
    bot->spellMinEnemyUnits = 1;
    bot->spellXPReserve = 0.5f;
    std::vector<CastSpellResult> casts;
    player->didAttemptCastSpellDelegate.Add([&](CastSpellResult r, Team*, Spell*) { casts.push_back(r); });
    ai->SpawnUnitInstantly(*gm->GetUnitPrefab(UnitType::Infantry, 1));
    player->currentXP = 520;
    StepSeconds(6);             // past the spell's first cooldown
    EXPECT_TRUE(casts.empty()); // 470 left would cut into the reserve
    player->currentXP = 560;
    StepSeconds(1);
    EXPECT_EQ(casts, std::vector<CastSpellResult>{CastSpellResult::SuccessfullyCastSpell});
    EXPECT_EQ(player->currentXP, 510);
    bot->evolve = false; // a bot that never evolves keeps nothing back
    StepSeconds(6);
    EXPECT_EQ(casts.size(), 2u);
    EXPECT_EQ(player->currentXP, 460);
    EXPECT_EQ(player->CurrentAge(), 1);
}

TEST_F(BotPlayerTest, BuysTheBlocksItWantsAndTheBestTurretItCanPay) {
    BuildWithBot();
    TurretUnit* cheap = TurretTemplate("CheapGun", 50);
    TurretUnit* dear = TurretTemplate("DearGun", 300);
    gm->dataHandler = gm->GetComponent<DataHandler>();
    gm->dataHandler->ages[0].turrets = {&cheap->gameObject(), &dear->gameObject()};
    gm->dataHandler->ages[1].turrets = {&cheap->gameObject(), &dear->gameObject()};
    bot->towerBlocks = 2;
    bot->unlockResearch = false;
    bot->maxQueue = 0;
    player->currentGold = 650; // two blocks (100 each), the dear gun, then the cheap one on the second block
    StepSeconds(2);
    TurretManager& towers = *player->turretManager;
    EXPECT_EQ(towers.towerHeight, 2);
    ASSERT_TRUE(towers.towers[0]->HasTurret());
    ASSERT_TRUE(towers.towers[1]->HasTurret());
    EXPECT_EQ(towers.towers[0]->turret->unitName, "DearGun");
    EXPECT_EQ(towers.towers[1]->turret->unitName, "CheapGun");
    EXPECT_EQ(player->currentGold, 100);
    // With gold again, the cheap gun is sold and replaced by the dear one.
    player->currentGold = 300;
    StepSeconds(1);
    EXPECT_EQ(towers.towers[1]->turret->unitName, "DearGun");
    EXPECT_EQ(player->currentGold, 25); // 300 + 25 refund - 300
}

TEST_F(BotPlayerTest, CastsAtOnceWhenTheEnemyStandsAtItsBase) {
    // The next evolution is so dear that the XP reserve forbids every cast, and two units are no crowd.
    BuildWithBot(100000);
    bot->spellMinEnemyUnits = 6;
    bot->spellXPReserve = 0.5f;
    bot->siegeDistance = 15;
    bot->siegeMinEnemyUnits = 2;
    player->currentXP = 120;
    std::vector<CastSpellResult> casts;
    player->didAttemptCastSpellDelegate.Add([&](CastSpellResult r, Team*, Spell*) { casts.push_back(r); });
    Unit* first = ai->SpawnUnitInstantly(*gm->GetUnitPrefab(UnitType::Infantry, 1));
    Unit* second = ai->SpawnUnitInstantly(*gm->GetUnitPrefab(UnitType::Infantry, 1));
    ASSERT_TRUE(first && second);
    StepSeconds(6);
    EXPECT_TRUE(casts.empty()); // far away at their own base
    float baseX = player->spawnBase->transform().position().x;
    for (Unit* u : {first, second}) {
        Vec3 p = u->transform().position();
        u->transform().SetPosition({baseX + 10, p.y, p.z});
    }
    StepSeconds(0.5);
    EXPECT_EQ(casts, std::vector<CastSpellResult>{CastSpellResult::SuccessfullyCastSpell});
}

TEST_F(BotPlayerTest, KeepsFreedPlacesForASpecialWhenRich) {
    BuildWithBot();
    bot->specialGoldFactor = 2; // Specials cost 10 in age 1: rich from 20 gold
    bot->maxQueue = 3;
    player->currentGold = 150;
    StepSeconds(8);
    // The unlock research first (50), then Specials only: three of them, and the last free place waits.
    std::array<int, 5> counts{};
    for (const auto& u : player->army->units)
        ++counts[static_cast<size_t>(u->ourUnitType)];
    for (const auto& u : player->army->spawnQueue)
        ++counts[static_cast<size_t>(u->ourUnitType)];
    EXPECT_EQ(counts, (std::array<int, 5>{0, 0, 0, 0, 3}));
    EXPECT_EQ(player->army->CurrentPopulation(), 9);
    EXPECT_EQ(player->currentGold, 70);
    // No longer rich: the free place takes a unit of the mix.
    player->currentGold = 15;
    StepSeconds(1);
    EXPECT_EQ(player->army->CurrentPopulation(), 10);
}

TEST_F(BotPlayerTest, ReservesGrowWithTheInfantryPriceOfTheAge) {
    BuildWithBot(100);
    bot->unlockResearch = false;
    bot->maxQueue = 0;
    bot->researchOrder = {"income"};
    bot->researchGoldReserve = 100;
    bot->reservesGrowWithAge = true;
    Upgrade* income = player->upgradeManager->UpgradeByName("income");
    ASSERT_TRUE(income);
    player->currentXP = 100;
    StepSeconds(0.5); // now in age 2, where Infantry costs twice as much: the reserve is 200
    ASSERT_EQ(player->CurrentAge(), 2);
    int cost = income->NextUpgradeCost();
    player->currentGold = cost + 150;
    StepSeconds(1);
    EXPECT_EQ(income->currentLevel, 0);
    player->currentGold = cost + 200;
    StepSeconds(1);
    EXPECT_EQ(income->currentLevel, 1);
}

} // namespace
} // namespace tf::game::testing
