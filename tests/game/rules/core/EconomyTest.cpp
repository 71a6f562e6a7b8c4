// The frame: kill rewards paid by the sweep, passive gold and XP, training on the game clock, population.
#include <cmath>

#include "MatchFixture.h"

namespace tf::game::testing {
namespace {

using Economy = MatchFixture;

// Goes round the training queue: no gold is taken and the population limit is not applied, so a
// test can place whatever it needs.
Unit* Field(Team& team, GameObject& tmpl) {
    return team.SpawnUnitInstantly(tmpl);
}

// A kill pays gold of cost times the killer's income bonus, XP equal to the cost, and half the
// cost as XP to the loser, with fractions dropped. Cost 75 gives 75 * 1.5 = 112.5, so 112 gold,
// and 37.5, so 37 XP for the loser.
TEST_F(Economy, ADeathPaysTheKillerWithItsIncomeBonusAndTheLoserHalfInXP) {
    struct Case {
        int cost;
        int killerGold, killerXP, loserXP;
    } cases[] = {{100, 150, 100, 50}, {75, 112, 75, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        // Each case needs a match with empty purses, so the fixture is rebuilt by hand here and
        // taken down at the end of the loop body. GoogleTest also makes its own pair of calls
        // around the whole test, so both methods must stand being run twice in a row.
        SetUp();
        BuildTeams();
        player->upgradeManager->income.currentLevel = 1; // 1.5
        Step();
        GameObject* tmpl = UnitTemplate("Clubman", UnitType::Infantry, c.cost, 1, 1, 20);
        Unit* victim = Field(*ai, *tmpl);
        Unit* killer = Field(*player, *UnitTemplate("Slinger", UnitType::Support, 10));
        std::vector<Unit*> lost;
        ai->army->didLoseUnit.Add([&](Unit* u) { lost.push_back(u); });
        Step(); // both start (AI health scaling: bonus 1.0)
        // 25 damage against 20 health. The unit counts as dead at once, but the rewards, the
        // removal from the army and the change of layer are checked only after the next Step.
        victim->TakeDamage(25, killer);
        EXPECT_TRUE(victim->isDead);
        Step();
        EXPECT_EQ(player->currentGold, c.killerGold);
        EXPECT_EQ(player->currentXP, c.killerXP);
        EXPECT_EQ(ai->currentXP, c.loserXP);
        EXPECT_TRUE(ai->army->units.empty());
        EXPECT_EQ(lost, std::vector<Unit*>{victim});
        EXPECT_EQ(victim->gameObject().layer(), Team::kDeadUnitLayer);
        EXPECT_NEAR(victim->transform().position().y, -0.15f, 1e-5);
        TearDown();
    }
}

TEST_F(Economy, BodiesStayForTheirDeathTimeExceptTheAIsSpecialUnits) {
    BuildTeams();
    // Held by Ref because the test goes on asking about these units after they may have been
    // destroyed; a Ref then tests false, where a raw pointer would dangle.
    Ref<Unit> grunt = Field(*ai, *UnitTemplate("Clubman", UnitType::Infantry, 10));
    Ref<Unit> hero = Field(*ai, *UnitTemplate("Mammoth", UnitType::Special, 10));
    Ref<Unit> mine = Field(*player, *UnitTemplate("PlayerMammoth", UnitType::Special, 10));
    grunt->deathAnimationTime = 1;
    mine->deathAnimationTime = 1;
    Step();
    for (Unit* u : {grunt.Get(), hero.Get(), mine.Get()})
        u->TakeDamage(1000, nullptr);
    // At 60 steps a second, 55 steps are about 0.92 s, just short of the 1 s death time; the 10
    // that follow bring it to about 1.08 s, just past it.
    Step(55);
    EXPECT_TRUE(grunt && mine);
    Step(10);
    EXPECT_FALSE(grunt);
    EXPECT_FALSE(mine);
    // The AI's special unit has left the army list like the grunt, yet its object still exists.
    // The player's special unit gets no such exception.
    EXPECT_TRUE(hero);
    EXPECT_TRUE(ai->army->units.empty());
}

TEST_F(Economy, PassiveXPFollowsTheDifficultyForBothSides) {
    // 30 s of game time; XP arrives in steps of 3.
    struct Case {
        GlobalVariables::Difficulty difficulty;
        float xpPerSecond;
        float rate; // per second
    } cases[] = {
        {GlobalVariables::Difficulty::Easy, 1.0f, 1.0f + 0.7f / 0.6f},
        {GlobalVariables::Difficulty::Normal, 1.0f, 1.7f},
        {GlobalVariables::Difficulty::Hard, 3.1f, 2.0f},
        {GlobalVariables::Difficulty::Insane, 2.18f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.difficulty));
        SetUp();
        GlobalVariables::SetDifficulty(c.difficulty);
        BuildTeams();
        player->xpPerSecond = ai->xpPerSecond = c.xpPerSecond;
        std::vector<double> ticks;
        player->didChangeExpAmount.Add([&](Team*, int d) {
            EXPECT_EQ(d, 3);
            ticks.push_back(Time::GameTime());
        });
        // The extra 0.05 s lets in a payment due at exactly 30 s, such as the 17th on Normal,
        // without reaching the next one.
        StepSeconds(30.05);
        // Only whole steps of 3 count. Easy earns about 2.167 XP a second, so 65 in 30 s, which
        // makes 21 steps and 63 XP.
        int expected = static_cast<int>(30 * c.rate / 3);
        EXPECT_EQ(player->currentXP, 3 * expected);
        EXPECT_EQ(ai->currentXP, 3 * expected);
        ASSERT_FALSE(ticks.empty());
        EXPECT_NEAR(ticks[0], 3 / c.rate, 2.0 / 60);
        TearDown();
    }
}

TEST_F(Economy, PassiveGoldTicksOnePieceAndTheBonusShortensTheWait) {
    BuildTeams();
    player->goldPerSecond = 2;
    ai->goldPerSecond = 2;
    ai->upgradeManager->income.currentLevel = 1; // 1.5: ticks every 1/3 s, each worth trunc(1.5) = 1
    std::vector<int> deltas;
    ai->didChangeGoldAmount.Add([&](Team*, int d) { deltas.push_back(d); });
    // The extra 0.01 s makes sure that the payment due at 10 s has arrived.
    StepSeconds(10.01);
    EXPECT_EQ(player->currentGold, 20);
    EXPECT_EQ(ai->currentGold, 30);
    // Thirty payments of 1 show that the bonus acts through the shorter wait alone: 10 s at one
    // every 1/3 s. The half piece lost by truncation is not saved up for a later payment.
    EXPECT_EQ(deltas, std::vector<int>(30, 1));
}

TEST_F(Economy, WorldSpeedSpeedsIncomeAndPauseStopsIncomeUnitsAndTheSweep) {
    BuildTeams();
    player->goldPerSecond = 1;
    Time::SetTimeScale(2);
    StepSeconds(5.01); // 10 s of game time
    EXPECT_EQ(player->currentGold, 10);

    Unit* u = Field(*player, *UnitTemplate("Walker", UnitType::Infantry, 40));
    // The unit gets a walking speed so that a pause that failed to hold it would show in its
    // position.
    u->walkSpeed = u->baseWalkSpeed = 3;
    Step();
    GlobalVariables::ToggleGamePause();
    float x = u->transform().position().x;
    u->TakeDamage(1000, nullptr);
    // At double speed these 3 s would have brought 6 more gold had the clock been running.
    StepSeconds(3);
    EXPECT_EQ(player->currentGold, 10);
    EXPECT_EQ(player->army->units.size(), 1u); // not swept while paused
    EXPECT_EQ(ai->currentGold, 0);
    EXPECT_FLOAT_EQ(u->transform().position().x, x);
    GlobalVariables::ToggleGamePause();
    Step();
    EXPECT_TRUE(player->army->units.empty());
    // The other side is paid the full cost of 40 even though the fatal damage named no attacker.
    EXPECT_EQ(ai->currentGold, 40);
}

TEST_F(Economy, TheKnockBackKeyWorksWhilePaused) {
    BuildTeams();
    Unit* u = Field(*player, *UnitTemplate("Clubman", UnitType::Infantry, 10));
    Unit* far = Field(*ai, *UnitTemplate("Clubman2", UnitType::Infantry, 10));
    Step();
    GlobalVariables::ToggleGamePause(true); // the flag only: the clock runs on
    // Outside developer mode the key does nothing.
    Input::KeyDown(KeyCode::X);
    Step();
    Input::KeyUp(KeyCode::X);
    EXPECT_NE(u->status, Unit::Status::BeingKnockedBack);
    GameSettings::Instance()->isDevMode = true;
    Input::KeyDown(KeyCode::X);
    Step();
    Input::KeyUp(KeyCode::X);
    EXPECT_EQ(u->status, Unit::Status::BeingKnockedBack);
    EXPECT_EQ(far->status, Unit::Status::BeingKnockedBack); // range 1000 from x = 0 reaches both sides
    EXPECT_TRUE(Log::Contains("Attempting to knock back"));
}

TEST_F(Economy, AQueueTrainsBackToBackOnTheGameClock) {
    BuildTeams();
    player->currentGold = 1000;
    // Starting the queue at 10 s rather than 0 shows that training is timed from the moment of
    // queueing.
    StepSeconds(10);
    ASSERT_NEAR(Time::GameTime(), 10, 1e-4);
    std::vector<std::pair<std::string, double>> started, finished;
    Army& army = *player->army;
    army.didStartSpawnDelegate.Add([&](Unit* u) { started.emplace_back(u->unitName, Time::GameTime()); });
    army.didFinishSpawnDelegate.Add([&](Unit* u) { finished.emplace_back(u->unitName, Time::GameTime()); });
    player->QueueUnit(UnitTemplate("A", UnitType::Infantry, 10, 1, 2));
    player->QueueUnit(UnitTemplate("B", UnitType::Infantry, 10, 1, 3));
    player->QueueUnit(UnitTemplate("C", UnitType::Support, 10, 1, 1));
    // Two infantry were queued, but A went straight into training and no longer counts as waiting,
    // which leaves B.
    EXPECT_EQ(army.QueueCountOfUnitType(UnitType::Infantry), 1);
    EXPECT_EQ(army.QueueCountOfUnitType(UnitType::Support), 1);
    StepSeconds(7);
    ASSERT_EQ(finished.size(), 3u);
    // Each unit starts when the one before it is done: 10 + 2 = 12, 12 + 3 = 15, 15 + 1 = 16.
    const double due[] = {12, 15, 16};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(finished[i].second, due[i], 1.5 / 60);
    }
    ASSERT_EQ(started.size(), 3u);
    EXPECT_NEAR(started[0].second, 10, 1e-4);
    EXPECT_EQ(started[1].first, "B");
    // The handover takes no extra frame: B starts at the same clock reading at which A finishes.
    EXPECT_NEAR(started[1].second, finished[0].second, 1e-9);
    ASSERT_EQ(army.units.size(), 3u);
    Unit* first = army.units[0].Get();
    EXPECT_EQ(first->unitName, "A");
    EXPECT_EQ(first->gameObject().layer(), Team::kPlayerUnitLayer);
    EXPECT_EQ(first->team.Get(), player);
    EXPECT_NEAR(first->transform().position().x, -60, 1e-4);
}

TEST_F(Economy, PopulationCountsTheQueueAndGoesNegativeAfterInstantSpawns) {
    BuildTeams();
    player->currentGold = 1000;
    Army& army = *player->army;
    Field(*player, *UnitTemplate("A", UnitType::Infantry, 10, 3));
    Field(*player, *UnitTemplate("B", UnitType::Infantry, 10, 3));
    // The training time of 100 s keeps C unfinished, so its 3 places are counted from the queue: 3
    // + 3 + 3 = 9 of 10.
    EXPECT_EQ(player->QueueUnit(UnitTemplate("C", UnitType::Armor, 10, 3, 100)),
              QueueUnitResult::SuccessfullyQueued);
    EXPECT_EQ(army.CurrentPopulation(), 9);
    EXPECT_EQ(army.AvailablePopulationSpace(), 1);
    EXPECT_EQ(player->QueueUnit(UnitTemplate("D", UnitType::Armor, 10, 2)),
              QueueUnitResult::InsufficientPopulationSpace);
    // An instant spawn is not refused for lack of room, so the total rises to 13 and the free
    // space is 10 - 13 = -3. Callers must not take the free space to be zero or more.
    Field(*player, *UnitTemplate("E", UnitType::Armor, 10, 4));
    EXPECT_EQ(army.AvailablePopulationSpace(), -3);
}

TEST_F(Economy, StaggeredKnockBackPushesLessAndLaterDownTheLine) {
    BuildTeams();
    std::vector<Unit*> units;
    for (int i = 0; i < 5; ++i) {
        GameObject* t = UnitTemplate("U" + std::to_string(i), UnitType::Infantry, 10, 1, 1, 1000);
        units.push_back(player->SpawnUnitInstantly(*t, Vec3{i < 4 ? 1.0f * i : 100.0f, 0, 0}));
    }
    Step();
    // Walking is set by hand so that the Idle state expected of the last unit is a real change.
    for (Unit* u : units)
        u->livingState = Unit::LivingState::Walking;
    player->army->KnockBackUnits(10, -60, 6, 5, 5, nullptr);
    // The first is pushed at once, the others wait 0.1 s each; the one out of range only stands idle.
    EXPECT_EQ(units[0]->status, Unit::Status::BeingKnockedBack);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(units[i]->status, Unit::Status::Sober);
        // The push is divided by the place in line: 6 / 2 = 3, 6 / 3 = 2 and 6 / 4 = 1.5. Distance
        // and damage are already set while the unit still waits for its push.
        EXPECT_FLOAT_EQ(units[i]->newKnockBackDistance, 6.0f / static_cast<float>(i + 1));
        EXPECT_EQ(units[i]->health, 995);
    }
    EXPECT_EQ(units[4]->livingState, Unit::LivingState::Idle);
    EXPECT_EQ(units[4]->health, 1000);
    // 0.12 s lies between the second unit's delay of 0.1 s and the third's of 0.2 s; the next wait
    // brings the total to 0.32 s, past the fourth's 0.3 s.
    StepSeconds(0.12);
    EXPECT_EQ(units[1]->status, Unit::Status::BeingKnockedBack);
    EXPECT_EQ(units[2]->status, Unit::Status::Sober);
    StepSeconds(0.2);
    EXPECT_EQ(units[3]->status, Unit::Status::BeingKnockedBack);
    EXPECT_EQ(units[4]->status, Unit::Status::Sober);
}

} // namespace
} // namespace tf::game::testing
