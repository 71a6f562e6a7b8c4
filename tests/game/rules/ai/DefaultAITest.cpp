// The standard AI's script player: event timing with the difficulty delay and the carried overshoot, the
// weighted unit draw and its room test, turret sales before purchases, the endless seventh age, casting and
// evolving through the team.
#include <map>

#include "AIFixture.h"

namespace tf::game::testing {
namespace {

class DefaultAITest : public AIFixture {};

struct DelayCase {
    Difficulty difficulty;
    float delay;
};

TEST_F(DefaultAITest, EventsLastTheirDurationPlusTheDifficultyDelay) {
    for (DelayCase c : {DelayCase{Difficulty::Easy, 2.37f}, DelayCase{Difficulty::Normal, 1.77f},
                        DelayCase{Difficulty::Hard, 0.945f}, DelayCase{Difficulty::Insane, 0.0f}}) {
        SCOPED_TRACE(EnumName(c.difficulty));
        TearDown();
        SetUp();
        GlobalVariables::SetDifficulty(c.difficulty);
        Build(SameEveryAge({Event(10, 50, 50), Event(10, 50, 50)}));
        Step(); // the controller starts and sets up the script
        ASSERT_NE(Script(), nullptr);
        EXPECT_NEAR(Script()->difficultyDifference, c.delay, 1e-4);
        // The event ends on the first frame at which the script clock reaches duration + delay.
        int frames = 0;
        while (Script()->currentEvent == 0 && frames < 60 * 30) {
            Step();
            ++frames;
        }
        EXPECT_NEAR(frames / 60.0, 10 + c.delay, 1.0 / 60 + 1e-4);
        EXPECT_EQ(Script()->currentEvent, 1);
        EXPECT_LT(Script()->elapsedTime, 1.0f / 60 + 1e-4f); // only the overshoot is carried
    }
}

TEST_F(DefaultAITest, ALongFrameMovesOnByOneEventAndCarriesTheSurplus) {
    GlobalVariables::SetDifficulty(Difficulty::Insane);
    Build(SameEveryAge({Event(1, 50, 50), Event(1, 50, 50), Event(1, 50, 50), Event(1, 50, 50)}));
    Step(); // the match starts (and resets the time scale): 1/60 s on the script clock
    const double first = 1.0 / 60;
    Time::SetTimeScale(150); // 2.5 s per frame
    Step();
    EXPECT_EQ(Script()->currentEvent, 1);
    EXPECT_NEAR(Script()->elapsedTime, first + 1.5, 1e-3);
    Step();
    EXPECT_EQ(Script()->currentEvent, 2);
    EXPECT_NEAR(Script()->elapsedTime, first + 3.0, 1e-3);
    Step();
    EXPECT_EQ(Script()->currentEvent, 3);
    EXPECT_NEAR(Script()->elapsedTime, first + 4.5, 1e-3);
}

TEST_F(DefaultAITest, TheDrawFollowsTheCumulativeWeightsAndTheScriptsAge) {
    // Weights adding up to 0.8: a fifth of the draws spawn nothing.
    Build(SameEveryAge({Event(1000, 50, 50, {{UnitType::Support, 0.2f}, {UnitType::Armor, 0.6f}})}));
    ai->army->maxPopulation = 100000;
    Step();
    DefaultAI& s = *Script();
    s.currentAge = 3; // ahead of the team, which is still in age 1
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        s.CreateUnit();
    std::map<std::string, int> counts;
    for (const std::string& n : AIUnitNames())
        ++counts[n];
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts["Support3"] / double(draws), 0.2, 0.03);
    EXPECT_NEAR(counts["Armor3"] / double(draws), 0.6, 0.03);
    EXPECT_EQ(ai->CurrentAge(), 1);
}

TEST_F(DefaultAITest, AUnitThatDoesNotFitTheFreePopulationIsDropped) {
    Build(SameEveryAge({Event(1000, 50, 50, {{UnitType::Special, 1}})})); // Special takes 3
    ai->army->maxPopulation = 5;
    Step();
    Script()->CreateUnit();
    Script()->CreateUnit(); // 3 + 3 > 5
    EXPECT_EQ(AIUnitNames(), (std::vector<std::string>{"Special1"}));
    EXPECT_EQ(Script()->FreePopulation(), 2);
}

TEST_F(DefaultAITest, TheSpawnCountdownIsReArmedByAddingTheNextInterval) {
    // A fixed interval of 2 s: units come every 2 s whatever the frame grid, nothing is lost to rounding.
    Build(SameEveryAge({Event(1000, 2, 2)}));
    ai->army->maxPopulation = 1000;
    Step();
    StepSeconds(20.01);
    EXPECT_EQ(AIUnitNames().size(), 10u);
    // A full army drops its spawns but keeps counting down.
    ai->army->maxPopulation = 10;
    StepSeconds(6);
    EXPECT_EQ(AIUnitNames().size(), 10u);
    EXPECT_GT(Script()->unitTimer, 0);
    EXPECT_LE(Script()->unitTimer, 2);
}

TEST_F(DefaultAITest, SalesComeBeforePurchasesAndABuyAddsOneBlockAtMost) {
    TurretUnit* first = TurretTemplate("FirstGun");
    TurretUnit* second = TurretTemplate("SecondGun");
    using A = AITurret::Action;
    // Event 0 (at set-up): guns on blocks 1 and 2. Event 1 lists the replacement's purchase before the sale
    // of block 1, and a gun for block 3 while two blocks stand.
    Build(SameEveryAge(
        {Event(1, 50, 50, {}, false, {{1, first, A::Buy}, {2, first, A::Buy}}),
         Event(100, 50, 50, {}, false, {{1, second, A::Buy}, {1, nullptr, A::Sell}, {3, second, A::Buy}})}));
    GlobalVariables::SetDifficulty(Difficulty::Insane);
    TurretManager& towers = *ai->turretManager;
    Step();
    ASSERT_EQ(towers.towerHeight, 2);
    EXPECT_EQ(towers.towers[0]->turret->unitName, "FirstGun");
    EXPECT_EQ(towers.towers[1]->turret->unitName, "FirstGun");
    StepSeconds(1.05);
    ASSERT_EQ(Script()->currentEvent, 1);
    EXPECT_EQ(towers.towerHeight, 3);
    ASSERT_TRUE(towers.towers[0]->HasTurret()); // the sale ran first, so the new gun stays
    EXPECT_EQ(towers.towers[0]->turret->unitName, "SecondGun");
    EXPECT_EQ(towers.towers[1]->turret->unitName, "FirstGun");
    ASSERT_TRUE(towers.towers[2]->HasTurret());
    EXPECT_EQ(towers.towers[2]->turret->unitName, "SecondGun");
    EXPECT_FALSE(towers.towers[3]->isActive);
    EXPECT_EQ(ai->currentGold, 0); // free for the AI
}

TEST_F(DefaultAITest, TheFirstEventOnlyBuys) {
    TurretUnit* gun = TurretTemplate("Gun");
    using A = AITurret::Action;
    Build(SameEveryAge({Event(100, 50, 50, {}, true, {{1, gun, A::Buy}, {1, nullptr, A::Sell}})}));
    ai->currentXP = 1000;
    int casts = 0;
    ai->didAttemptCastSpellDelegate.Add([&](CastSpellResult, Team*, Spell*) { ++casts; });
    Step();
    EXPECT_TRUE(ai->turretManager->towers[0]->HasTurret());
    EXPECT_EQ(casts, 0);
    EXPECT_FALSE(Log::Contains(DefaultAI::kCastLine));
}

TEST_F(DefaultAITest, AfterTheSeventhAgeItsLastEventRepeatsWithItsSpell) {
    GlobalVariables::SetDifficulty(Difficulty::Insane);
    std::vector<AIAge> script = SameEveryAge({Event(1, 50, 50)});
    script[6].events = {Event(1, 50, 50), Event(2, 50, 50, {{UnitType::Infantry, 1}}, true)};
    Build(std::move(script), 0); // evolutions are free
    std::vector<UpgradeAgeResult> evolutions;
    ai->didAttemptUpgradeAgeDelegate.Add([&](UpgradeAgeResult r, Team*) { evolutions.push_back(r); });
    Step();
    StepSeconds(6.5); // ages 1-6, one second each
    EXPECT_EQ(Script()->currentAge, 7);
    EXPECT_EQ(ai->CurrentAge(), 7);
    EXPECT_EQ(evolutions, std::vector<UpgradeAgeResult>(6, UpgradeAgeResult::SuccessfullyUpgraded));
    Log::Clear();
    StepSeconds(1 + 2 * 3); // the seventh age's first event, then its last event three times more
    EXPECT_EQ(Script()->currentAge, 7);
    EXPECT_EQ(Script()->currentEvent, 1);
    int lines = 0;
    for (const LogLine& l : Log::Lines())
        lines += l.text == DefaultAI::kCastLine ? 1 : 0;
    EXPECT_EQ(lines, 4);              // entering the last event, then three repetitions
    EXPECT_EQ(evolutions.size(), 6u); // no evolution is asked for past the seventh age
}

TEST_F(DefaultAITest, CastsAndEvolvesThroughTheTeamWhichMayRefuse) {
    GlobalVariables::SetDifficulty(Difficulty::Insane);
    Build(SameEveryAge({Event(1, 50, 50), Event(1, 50, 50, {{UnitType::Infantry, 1}}, true),
                        Event(1, 50, 50, {{UnitType::Infantry, 1}}, true)}),
          400);
    ai->currentXP = 500;
    ai->xpPerSecond = 0;
    std::vector<CastSpellResult> casts;
    std::vector<UpgradeAgeResult> evolutions;
    ai->didAttemptCastSpellDelegate.Add([&](CastSpellResult r, Team*, Spell*) { casts.push_back(r); });
    ai->didAttemptUpgradeAgeDelegate.Add([&](UpgradeAgeResult r, Team*) { evolutions.push_back(r); });
    Step();
    StepSeconds(6.05); // the spell cools down 4.5 s from the start of the match
    // At 1 s and 2 s the cooldown still runs; at 3 s the age ends and the team evolves (500 XP >= 400).
    ASSERT_GE(casts.size(), 2u);
    EXPECT_EQ(casts[0], CastSpellResult::SpellOnCooldown);
    EXPECT_EQ(casts[1], CastSpellResult::SpellOnCooldown);
    ASSERT_GE(evolutions.size(), 1u);
    EXPECT_EQ(evolutions[0], UpgradeAgeResult::SuccessfullyUpgraded);
    // Age 2: at 4 s the cooldown still runs, the cast at 5 s succeeds (100 XP left, the spell costs 50); the
    // age ends at 6 s and the evolution is refused, yet the script moves on to age 3 and spawns age-3 units.
    ASSERT_EQ(casts.size(), 4u);
    EXPECT_EQ(casts[3], CastSpellResult::SuccessfullyCastSpell);
    ASSERT_EQ(evolutions.size(), 2u);
    EXPECT_EQ(evolutions[1], UpgradeAgeResult::InsufficientExperience);
    EXPECT_EQ(Script()->currentAge, 3);
    EXPECT_EQ(ai->CurrentAge(), 2);
    Script()->CreateUnit();
    EXPECT_EQ(AIUnitNames().back(), "Infantry3");
}

TEST_F(DefaultAITest, WithoutSpawningTheClocksRunButNothingIsPlacedOrCast) {
    GlobalVariables::SetDifficulty(Difficulty::Insane);
    TurretUnit* gun = TurretTemplate("Gun");
    Build(SameEveryAge(
              {Event(1, 0.1f, 0.1f, {{UnitType::Infantry, 1}}, true, {{1, gun, AITurret::Action::Buy}})}),
          0);
    controller->spawnUnits = false;
    int casts = 0;
    ai->didAttemptCastSpellDelegate.Add([&](CastSpellResult, Team*, Spell*) { ++casts; });
    Step();
    StepSeconds(3.05);
    EXPECT_TRUE(AIUnitNames().empty());
    EXPECT_EQ(ai->turretManager->towerHeight, 0);
    EXPECT_EQ(casts, 0);
    EXPECT_TRUE(Log::Contains(DefaultAI::kCastLine));
    EXPECT_EQ(ai->CurrentAge(), 4); // still asked to evolve at every age change
}

TEST_F(DefaultAITest, TheJKeyEndsTheEventAfterTheRemainingDelay) {
    GlobalVariables::SetDifficulty(Difficulty::Easy);
    Build(SameEveryAge({Event(100, 50, 50), Event(100, 50, 50)}));
    Step();
    GameSettings::Instance()->isDevMode = true; // a developer key
    Input::KeyDown(KeyCode::J);
    Step();
    Input::KeyUp(KeyCode::J);
    EXPECT_NEAR(Script()->elapsedTime, 100, 1e-3);
    StepSeconds(2.3);
    EXPECT_EQ(Script()->currentEvent, 0);
    StepSeconds(0.1);
    EXPECT_EQ(Script()->currentEvent, 1);
}

} // namespace
} // namespace tf::game::testing
