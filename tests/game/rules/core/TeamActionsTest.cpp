// Team actions: every test in its fixed order, refusals that change nothing, clamped decreases.
#include "MatchFixture.h"

namespace tf::game::testing {
namespace {

// Collects what a team announces, so a test can check both the result and that it was reported
// once. It must outlive its listeners or have them cleared first, because they write into this
// object.
struct Recorder {
    std::vector<int> goldDeltas, xpDeltas;
    std::vector<QueueUnitResult> queueResults;
    std::vector<UpgradeAgeResult> ageResults;
    std::vector<PerformResearchResult> researchResults;
    void Listen(Team& t) {
        t.didChangeGoldAmount.Add([this](Team*, int d) { goldDeltas.push_back(d); });
        t.didChangeExpAmount.Add([this](Team*, int d) { xpDeltas.push_back(d); });
        t.didAttemptQueueUnitDelegate.Add([this](Unit*, QueueUnitResult r) { queueResults.push_back(r); });
        t.didAttemptUpgradeAgeDelegate.Add([this](UpgradeAgeResult r, Team*) { ageResults.push_back(r); });
        t.didAttemptPerformResearchDelegate.Add(
            [this](PerformResearchResult r, Team*, Upgrade*) { researchResults.push_back(r); });
    }
};

using TeamActions = MatchFixture;

// Each row sets which conditions fail; where several do, the expected answer shows which test
// comes first. A refusal must leave gold and queue alone yet still be announced.
TEST_F(TeamActions, QueueUnitTestsLockThenPopulationThenGold) {
    struct Case {
        const char* label;
        bool locked, popShort, goldShort;
        QueueUnitResult expected;
    } cases[] = {
        {"all short: the lock wins", true, true, true, QueueUnitResult::ResearchUnlockRequired},
        {"locked only", true, false, false, QueueUnitResult::ResearchUnlockRequired},
        {"population and gold short", false, true, true, QueueUnitResult::InsufficientPopulationSpace},
        {"population short, gold enough", false, true, false, QueueUnitResult::InsufficientPopulationSpace},
        {"gold short", false, false, true, QueueUnitResult::InsufficientGold},
        {"nothing short", false, false, false, QueueUnitResult::SuccessfullyQueued},
    };
    BuildTeams();
    // Special is locked because the team's first age has not bought its unlock; Infantry is not
    // covered by that lock. Both cost 100 gold and 3 spaces, against limits of 2 or 10 spaces and
    // 99 or 100 gold.
    GameObject* special = UnitTemplate("Mammoth", UnitType::Special, 100, 3);
    GameObject* plain = UnitTemplate("Clubman", UnitType::Infantry, 100, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Army& army = *player->army;
        // An empty queue at the start of each row lets the size check count this row's unit alone.
        army.spawnQueue.clear();
        army.maxPopulation = c.popShort ? 2 : 10;
        player->currentGold = c.goldShort ? 99 : 100;
        Recorder rec;
        rec.Listen(*player);
        QueueUnitResult r = player->QueueUnit(c.locked ? special : plain);
        EXPECT_EQ(r, c.expected);
        ASSERT_EQ(rec.queueResults.size(), 1u);
        EXPECT_EQ(rec.queueResults[0], c.expected);
        bool ok = c.expected == QueueUnitResult::SuccessfullyQueued;
        EXPECT_EQ(player->currentGold, ok ? 0 : (c.goldShort ? 99 : 100));
        EXPECT_EQ(army.spawnQueue.size(), ok ? 1u : 0u);
        EXPECT_EQ(rec.goldDeltas, ok ? std::vector<int>{-100} : std::vector<int>{});
        // The recorder ends with this pass. Listeners left on the team would write into it on the
        // next row.
        player->didChangeGoldAmount.Clear();
        player->didChangeExpAmount.Clear();
        player->didAttemptQueueUnitDelegate.Clear();
    }
}

// A missing template gives the same answer as a locked unit and costs nothing.
TEST_F(TeamActions, QueueUnitWithoutATemplateIsRefusedQuietly) {
    BuildTeams();
    player->currentGold = 1000;
    Recorder rec;
    rec.Listen(*player);
    EXPECT_EQ(player->QueueUnit(nullptr), QueueUnitResult::ResearchUnlockRequired);
    EXPECT_EQ(player->currentGold, 1000);
    EXPECT_TRUE(player->army->spawnQueue.empty());
}

// Experience is compared first, even at the last age: 299 of 300 there answers
// InsufficientExperience, and only with enough does NoMoreAgesAvailable come. A success takes just
// the cost, 150 - 100 = 50.
TEST_F(TeamActions, UpgradeAgeTestsExperienceBeforeTheLastAge) {
    struct Case {
        const char* label;
        int age, xp;
        UpgradeAgeResult expected;
        int xpAfter, ageAfter;
    } cases[] = {
        // Costs 100, 200, 300: the last entry (300) is compared at the last age but never applied.
        {"first age, short", 0, 99, UpgradeAgeResult::InsufficientExperience, 99, 0},
        {"first age, enough", 0, 150, UpgradeAgeResult::SuccessfullyUpgraded, 50, 1},
        {"last age, short", 2, 299, UpgradeAgeResult::InsufficientExperience, 299, 2},
        {"last age, enough", 2, 1000, UpgradeAgeResult::NoMoreAgesAvailable, 1000, 2},
    };
    BuildTeams();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The index counts from 0, so 2 is the last of the three ages.
        player->ageManager->currentAge = c.age;
        player->currentXP = c.xp;
        Recorder rec;
        rec.Listen(*player);
        player->UpgradeAge();
        ASSERT_EQ(rec.ageResults.size(), 1u);
        EXPECT_EQ(rec.ageResults[0], c.expected);
        EXPECT_EQ(player->currentXP, c.xpAfter);
        EXPECT_EQ(player->ageManager->currentAge, c.ageAfter);
        bool ok = c.expected == UpgradeAgeResult::SuccessfullyUpgraded;
        EXPECT_EQ(rec.xpDeltas, ok ? std::vector<int>{-100} : std::vector<int>{});
        player->didChangeExpAmount.Clear();
        player->didAttemptUpgradeAgeDelegate.Clear();
    }
}

// Seven entries allow six upgrades, because the team already stands in the first age. The seventh
// call is refused even though upgrades are free.
TEST_F(TeamActions, FreeAgeUpsReachTheSeventhAgeAndStop) {
    BuildTeams({4000, 14000, 45000, 140000, 420000, 1200000, 1200000});
    settings->allowFreeAgeUp = true;
    Recorder rec;
    rec.Listen(*player);
    for (int i = 0; i < 7; ++i)
        player->UpgradeAge();
    // CurrentAge() counts from 1, unlike the currentAge index used in the table above.
    EXPECT_EQ(player->CurrentAge(), 7);
    EXPECT_TRUE(player->ageManager->AtMaxAge());
    ASSERT_EQ(rec.ageResults.size(), 7u);
    EXPECT_EQ(rec.ageResults[5], UpgradeAgeResult::SuccessfullyUpgraded);
    EXPECT_EQ(rec.ageResults[6], UpgradeAgeResult::NoMoreAgesAvailable);
    // No experience was ever given, so 0 shows that the free upgrades neither needed nor took any.
    EXPECT_EQ(player->currentXP, 0);
}

// Here the top level is tested before the price, the reverse of the age upgrade: at the top
// without gold the answer is NoMoreUpgradesAvailable, not InsufficientGold.
TEST_F(TeamActions, PerformResearchTestsTopLevelThenGold) {
    BuildTeams();
    // The ladder is a local one that belongs to no team; PerformResearch works on whichever
    // upgrade it is handed. At level 1 the next price is 400, so 450 gold leaves 50.
    Upgrade line = Ladder({{0, 1.0f}, {200, 1.25f}, {400, 1.5f}});
    struct Case {
        const char* label;
        int level, gold;
        PerformResearchResult expected;
        int goldAfter, levelAfter;
    } cases[] = {
        {"top level and no gold", 2, 0, PerformResearchResult::NoMoreUpgradesAvailable, 0, 2},
        {"top level, rich", 2, 5000, PerformResearchResult::NoMoreUpgradesAvailable, 5000, 2},
        {"short of the next price", 1, 399, PerformResearchResult::InsufficientGold, 399, 1},
        {"buys the next level", 1, 450, PerformResearchResult::SuccessfullyResearched, 50, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // All rows share the one ladder, so its level is set anew for each.
        line.currentLevel = c.level;
        player->currentGold = c.gold;
        Recorder rec;
        rec.Listen(*player);
        player->PerformResearch(line);
        ASSERT_EQ(rec.researchResults.size(), 1u);
        EXPECT_EQ(rec.researchResults[0], c.expected);
        EXPECT_EQ(player->currentGold, c.goldAfter);
        EXPECT_EQ(line.currentLevel, c.levelAfter);
        player->didChangeGoldAmount.Clear();
        player->didAttemptPerformResearchDelegate.Clear();
    }
    // Still at level 2 from the last row's purchase.
    EXPECT_FLOAT_EQ(line.CurrentBonus(), 1.5f);
}

// The amount announced is the one asked for, not the one lost: with 300 gold, a decrease of 500
// leaves 0 and reports -500. A listener that adds up the changes would not arrive at the team's
// balance.
TEST_F(TeamActions, DecreasesClampAtZeroAndReportTheFullAmount) {
    BuildTeams();
    Recorder rec;
    rec.Listen(*player);
    player->currentGold = 300;
    player->DecreaseGold(500);
    player->currentXP = 10;
    player->DecreaseXP(25);
    EXPECT_EQ(player->currentGold, 0);
    EXPECT_EQ(player->currentXP, 0);
    EXPECT_EQ(rec.goldDeltas, std::vector<int>{-500});
    EXPECT_EQ(rec.xpDeltas, std::vector<int>{-25});
}

// Gold is multiplied by the income bonus and cut to a whole number, and listeners hear the result,
// not the amount passed in. The private form adds gold with the same bonus but announces nothing.
TEST_F(TeamActions, GoldGainsCarryTheIncomeBonusXPGainsDoNot) {
    BuildTeams();
    player->upgradeManager->income.currentLevel = 1; // 1.5
    Recorder rec;
    rec.Listen(*player);
    player->IncreaseGold(75);          // 112.5 -> 112
    player->IncreaseGoldPrivately(10); // 15, silent
    player->IncreaseGoldPrivately(0);  // ignored
    player->IncreaseXP(75);
    // 112 + 15 = 127. The halves are cut at each gain, not on the total.
    EXPECT_EQ(player->currentGold, 127);
    EXPECT_EQ(player->currentXP, 75);
    EXPECT_EQ(rec.goldDeltas, std::vector<int>{112});
    EXPECT_EQ(rec.xpDeltas, std::vector<int>{75});
}

TEST_F(TeamActions, BonusGoldOfTheSettingsGoesToBothSides) {
    // The mode is chosen before the teams are built, since the gold must be there as soon as
    // BuildTeams returns, without a single step.
    settings->GodMode();
    BuildTeams();
    EXPECT_EQ(player->currentGold, GameSettings::kGodModeBonusGold);
    EXPECT_EQ(ai->currentGold, GameSettings::kGodModeBonusGold);
}

} // namespace
} // namespace tf::game::testing
