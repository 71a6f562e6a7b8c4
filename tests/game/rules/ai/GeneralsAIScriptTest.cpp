// The generals' controller: the speech scene and its two-tap rule, the set-up (difficulty, starting age,
// the player's bonuses), the script (no difficulty delay, the team's age, the last event repeating), the
// base's fall bringing the hero on once with the knock-back and the second bonus, the world item dropper of a
// generals match, and the rising difficulty.
#include "game/rules/ai/GeneralsAIScript.h"
#include "AIFixture.h"
#include "game/rules/ai/GeneralsAIDynamicDifficulty.h"
#include "game/rules/ai/HadesAI.h"
#include "game/rules/ai/VoltAI.h"
#include "game/rules/units/MeleeGeneral.h"
#include "game/rules/units/WorldItemDropper.h"

namespace tf::game::testing {
namespace {

using AIOpponent = GlobalVariables::AIOpponent;

// Fixture for matches against one general. BuildGeneral sets up the match and subscribes to the
// game manager's requests, which the tests then read from the vectors below. The general itself
// appears only during the first Step, so a test sets rates and XP after BuildGeneral, steps once,
// and only then uses General().
class GeneralsScript : public AIFixture {
protected:
    // A generals match against Brom, whose controller (type G) plays `script` with `configure`'s data.
    template <class G = GeneralsAIScript>
    void BuildGeneral(std::vector<AIAge> script,
                      const std::type_identity_t<std::function<void(G&)>>& configure = {},
                      bool generalsMode = true) {
        // The configure parameter is wrapped in type_identity_t so that G is never deduced from a
        // lambda: it comes from the default or from an explicit BuildGeneral<HadesAI>, and the
        // lambda then converts to the std::function. Mode and opponent are global state and are
        // set before Build creates the match.
        GlobalVariables::SetGeneralsMode(generalsMode, AIOpponent::BromTheBasher);
        GameObject* heroTemplate = world->CreateTemplate("Hero");
        auto* hero = heroTemplate->AddComponent<MeleeGeneral>();
        hero->unitName = "Hero";
        hero->ourUnitType = UnitType::Special;
        hero->startingHealth = 3000;
        GameObject* generalTemplate = world->CreateTemplate("bromAI");
        auto* general = generalTemplate->AddComponent<G>();
        general->ages = std::move(script);
        general->generalUnit = heroTemplate;
        // The tests' timings rest on these 4 seconds of speech. A test that changes them must move
        // its waits too.
        general->speechTime = 4;
        general->speech = "哈！";
        general->generalsUnitDifficulty = Difficulty::Hard;
        // Runs after the defaults above so that a test can override them, and before Build, while
        // the general is still only a template.
        if (configure) configure(*general);
        GameObject* dropper = world->CreateTemplate("Dropper");
        auto* d = dropper->AddComponent<WorldItemDropper>();
        d->minTime = d->maxTime = 1000;
        // The script passed here is the standard one. The general plays the ages set on his own
        // template, which the lambda hooks into the controller. The 100 is the XP price of an
        // evolution.
        Build(SameEveryAge({Event(60, 2, 3)}), 100, [&](AIController& c) {
            c.opponentAI.bromAI = generalTemplate;
            c.worldDropper = dropper;
        });
        // Subscribed before the first Step, because that very frame already hides the HUD and
        // shows the speech.
        gm->DidAskShowSpeech.Add([this](const std::string& text, float delay, SBLayout layout) {
            shown.push_back({text, delay, layout});
        });
        gm->DidAskHideSpeech.Add([this](float delay) { hidden.push_back(delay); });
        gm->DidAskFastForwardSpeech.Add([this] { ++fastForwards; });
        gm->DidAskCamera.Add([this](const CameraRequest& r) { camera.push_back(r); });
        gm->DidAskHudVisible.Add([this](bool visible) { hud.push_back(visible); });
    }
    GeneralsAIScript* General() const { return dynamic_cast<GeneralsAIScript*>(controller->general.Get()); }
    // Press and release each get a frame of their own, so a tap takes two frames, about 0.03 s of
    // game time.
    void Tap() {
        Input::PointerDown({10, 10});
        Step();
        Input::PointerUp({10, 10});
        Step();
    }
    // Steps until the speech is over (the script runs).
    void SkipSpeech() {
        // Stops on the exact frame at which the state changes, so callers can count script time
        // from zero. The limit of 600 frames is 10 s, well over the speech's 4 s, and keeps a
        // stuck speech from hanging the test. General() must already exist, so step once before
        // calling this.
        for (int i = 0; i < 600 && General()->generalState != GeneralState::SpawningUnits; ++i)
            Step();
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_EQ(General()->generalState, GeneralState::SpawningUnits);
    }
    // Searches all requests recorded so far, without regard to their order or number.
    bool Asked(CameraRequestKind kind) const {
        for (const CameraRequest& r : camera)
            if (r.kind == kind) return true;
        return false;
    }

    struct Shown {
        std::string text;
        float delay;
        SBLayout layout;
    };
    // The fixture does not empty these records in TearDown, so in a test that rebuilds the match
    // in a loop they run on from one case to the next.
    std::vector<Shown> shown;
    std::vector<float> hidden;
    int fastForwards = 0;
    std::vector<CameraRequest> camera;
    std::vector<bool> hud;
};

TEST_F(GeneralsScript, TheSpeechSceneOpensTheMatch) {
    BuildGeneral({AIAge{{Event(30, 2, 3)}}}, [](GeneralsAIScript& g) {
        g.bubbleLayout = SBLayout::Down;
        g.displayType = DisplayType::WordFade;
    });
    Step();
    GeneralsAIScript* g = General();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->generalState, GeneralState::GivingSpeech);
    EXPECT_EQ(hud, std::vector<bool>{false});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "哈！");
    EXPECT_FLOAT_EQ(shown[0].delay, 0.3f);
    EXPECT_EQ(shown[0].layout, SBLayout::Down);
    EXPECT_EQ(gm->speechDisplayType, DisplayType::WordFade);
    EXPECT_FLOAT_EQ(gm->speechTime, 4);
    // The figure stands 4 before the AI's base, on the AI's side, outside the army.
    GameObject* figure = g->ourGeneral.Get();
    ASSERT_NE(figure, nullptr);
    EXPECT_FLOAT_EQ(figure->transform().position().x, 56);
    EXPECT_EQ(figure->GetComponent<Unit>()->team.Get(), ai);
    EXPECT_TRUE(ai->army->units.empty());
    Step(10);
    EXPECT_TRUE(Asked(CameraRequestKind::ScrollToEnemyBase));
    EXPECT_TRUE(ai->army->units.empty()); // nothing spawns while he speaks

    // The 11 frames so far are about 0.18 s; with 3.8 s more the clock shows 3.98 s, just short of
    // the speech's 4 s.
    StepSeconds(3.8);
    EXPECT_EQ(g->generalState, GeneralState::GivingSpeech);
    SkipSpeech();
    EXPECT_EQ(g->elapsedTime, 0); // the script clock starts from zero
    EXPECT_NEAR(Time::GameTime(), 4, 0.05);
    EXPECT_EQ(hidden, std::vector<float>{0});
    EXPECT_EQ(hud, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Asked(CameraRequestKind::ScrollToPlayerStartBase));
    EXPECT_TRUE(Asked(CameraRequestKind::UnlockCamera));
    // The figure outlives the speech for a moment, so the end of the speech and its removal are
    // checked separately.
    EXPECT_NE(g->ourGeneral.Get(), nullptr);
    StepSeconds(1.1);
    EXPECT_EQ(g->ourGeneral.Get(), nullptr); // gone a second after the speech
}

TEST_F(GeneralsScript, TheFirstTapCompletesTheTextTheSecondEndsTheSpeech) {
    BuildGeneral({AIAge{{Event(30, 2, 3)}}});
    Step();
    Tap(); // before 0.5 s: ignored
    EXPECT_EQ(fastForwards, 0);
    // With the three frames before it, this puts the next tap at about 0.55 s, past the half
    // second in which taps are ignored.
    StepSeconds(0.5);
    Tap();
    EXPECT_EQ(fastForwards, 1);
    // The flag records that the text was completed early. The state stays at GivingSpeech until
    // the second tap or the end of the speech time.
    EXPECT_TRUE(General()->speechSkipped);
    EXPECT_EQ(General()->generalState, GeneralState::GivingSpeech);
    // One tap never ends the speech early.
    StepSeconds(2);
    EXPECT_EQ(General()->generalState, GeneralState::GivingSpeech);
    Tap();
    EXPECT_EQ(General()->generalState, GeneralState::SpawningUnits);
    // The second tap hides the bubble instead of asking for another fast-forward, hence one
    // fast-forward and one hide in all.
    EXPECT_EQ(fastForwards, 1);
    EXPECT_EQ(hidden.size(), 1u);
    // About 2.6 s: 0.55 s before the first counted tap, 2 s of waiting and two taps of two frames.
    const double ended = Time::GameTime();
    EXPECT_LT(ended, 3.5); // well before the speech's 4 seconds
}

TEST_F(GeneralsScript, SetUpSetsTheDifficultyAndHandsThePlayerItsBonuses) {
    BuildGeneral({AIAge{{Event(30, 2, 3)}}}, [](GeneralsAIScript& g) {
        g.bonusGold = 100;
        g.bonusXP = 70;
        g.passiveXPMultiplier = 2;
        g.spellCooldownTimerDrop = 3;
    });
    // The rates must be set before the first Step, since set-up multiplies whatever it finds
    // there: 4 XP per second times 2 gives 8.
    player->goldPerSecond = 10;
    player->xpPerSecond = 4;
    const int gold = player->currentGold, xp = player->currentXP;
    Step();
    EXPECT_EQ(GlobalVariables::ourDifficulty, Difficulty::Hard);
    EXPECT_EQ(player->currentGold - gold, 100);
    EXPECT_EQ(player->currentXP - xp, 70);
    EXPECT_FLOAT_EQ(player->xpPerSecond, 8);
    EXPECT_FLOAT_EQ(player->CurrentSpell()->cooldown, 1.5f); // 4.5 - 3
}

// The multiplier applies in full at set-up and again when the hero enters, but above two the
// second factor is halved. From 10 gold per second, 3 gives 10 * 3 = 30, then 30 * 1.5 = 45;
// exactly 2 still counts in full, 20 * 2 = 40; 1.5 gives 15, then 22.5.
TEST_F(GeneralsScript, GoldMultiplierCountsHalfAtTheEntryAboveTwo) {
    struct Case {
        float multiplier, atStart, atEntry;
    } cases[] = {{3, 30, 45}, {2, 20, 40}, {1, 10, 10}, {1.5f, 15, 22.5f}};
    for (const Case& c : cases) {
        // The test framework has already run SetUp once, so each case first tears that match down.
        // The last case's match is left for the framework's own TearDown.
        TearDown();
        SetUp();
        SCOPED_TRACE(c.multiplier);
        BuildGeneral({AIAge{{Event(30, 2, 3)}}},
                     [&](GeneralsAIScript& g) { g.passiveGoldMultiplier = c.multiplier; });
        player->goldPerSecond = 10;
        Step();
        EXPECT_FLOAT_EQ(player->goldPerSecond, c.atStart);
        // The release works straight from the speech, without waiting for the script to start. The
        // second factor is read after the next frame.
        General()->ReleaseTheGeneral();
        Step();
        EXPECT_FLOAT_EQ(player->goldPerSecond, c.atEntry);
    }
}

TEST_F(GeneralsScript, TheBasesFallBringsTheHeroOnceWithTheKnockBackAndTheSecondBonus) {
    BuildGeneral({AIAge{{Event(30, 2, 3)}}}, [](GeneralsAIScript& g) {
        g.bonusGold = 100;
        g.bonusXP = 50;
        g.spellCooldownTimerDrop = 2;
    });
    Step();
    SkipSpeech();
    // Near and far are not meant from the AI's base at 60: the unit at 50 stands only 10 from it
    // and is still the far one, while the unit at 100 is thrown back.
    Unit* nearUnit = player->SpawnUnitInstantly(*gm->GetUnitPrefab(UnitType::Infantry, 1), Vec3{100, 0, 0});
    Unit* farUnit = player->SpawnUnitInstantly(*gm->GetUnitPrefab(UnitType::Infantry, 1), Vec3{50, 0, 0});
    Step();
    nearUnit->StartWalking();
    farUnit->StartWalking();
    // Taken after set-up, which has already paid the first bonus, so the differences below hold
    // the second bonus alone.
    const int gold = player->currentGold, xp = player->currentXP;
    // Set-up has already taken the full drop of 2 off the cooldown. The hero's entry takes off
    // half of it again, hence the 1 below.
    const float cooldown = player->CurrentSpell()->cooldown;
    // The fall of the AI base in generals mode reaches the general's controller.
    ai->spawnBase->TakeDamage(1e6f, nullptr);
    // The state changes inside the TakeDamage call itself. The hero and the state Fighting follow
    // on the next frame.
    EXPECT_EQ(General()->generalState, GeneralState::EnteringTheBattleField);
    Step();
    GeneralsAIScript* g = General();
    EXPECT_EQ(g->generalState, GeneralState::Fighting);
    ASSERT_TRUE(g->generalSpawned);
    Unit* hero = g->hero.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(GeneralUnit::Of(hero), nullptr);
    EXPECT_FLOAT_EQ(hero->transform().position().x, 58); // the AI's spawn point moved by (-2, 0, 0)
    EXPECT_EQ(ai->army->units.back().Get(), hero);
    EXPECT_GE(g->heroEnteredAt, 0);
    // Both sums are 250 above the configured bonus: 100 gold becomes 350 and 50 XP becomes 300.
    EXPECT_EQ(player->currentGold - gold, 350);
    EXPECT_EQ(player->currentXP - xp, 300);
    EXPECT_FLOAT_EQ(player->CurrentSpell()->cooldown, cooldown - 1);
    EXPECT_TRUE(Asked(CameraRequestKind::ScrollToEnemyBase));
    // Within 40 of the AI team: thrown back; farther: only stopped.
    EXPECT_EQ(nearUnit->status, Unit::Status::BeingKnockedBack);
    EXPECT_EQ(farUnit->status, Unit::Status::Sober);
    EXPECT_TRUE(Log::Contains("Attempting to knock back"));

    // A second release: the bonuses and the knock-back again, no second hero.
    const size_t armySize = ai->army->units.size();
    // Only the hero is guarded against a second release. The bonus is paid in full again, 2 * 350
    // = 700, so whoever calls this twice pays twice.
    g->ReleaseTheGeneral();
    Step();
    EXPECT_EQ(player->currentGold - gold, 700);
    EXPECT_EQ(ai->army->units.size(), armySize);
    EXPECT_EQ(g->hero.Get(), hero);
    // The script spawns nothing more.
    StepSeconds(10);
    // At an interval of 2 to 3 s the script would have added several units in these 10 seconds.
    EXPECT_EQ(ai->army->units.size(), armySize);
}

TEST_F(GeneralsScript, ALaterStartingAgeEvolvesAtSetUpAndSpawnsTheTeamsAge) {
    BuildGeneral({AIAge{{Event(30, 1, 1)}}}, [](GeneralsAIScript& g) { g.ageStart = AgeStart::Age3; });
    // Two evolutions at 100 XP each lead from age 1 to age 3, so the XP must be there before
    // set-up runs.
    ai->currentXP = 500;
    Step();
    EXPECT_EQ(ai->CurrentAge(), 3);
    EXPECT_EQ(gm->worldAge, 3); // the third age's scenery
    SkipSpeech();
    StepSeconds(1.5);
    ASSERT_FALSE(AIUnitNames().empty());
    // The unit's age comes from the team, not from the script, whose own age index still starts at
    // 0 as the log line shows.
    EXPECT_EQ(AIUnitNames()[0], "Infantry3");
    EXPECT_TRUE(Log::Contains("Current Age: 0 - Array Length: 1 --- Current Event: 0"));
}

TEST_F(GeneralsScript, EventsLastTheirDurationAndTheLastOneRepeats) {
    BuildGeneral({AIAge{{Event(5, 100, 100), Event(7, 100, 100, {{UnitType::Infantry, 1}}, true)}},
                  AIAge{{Event(3, 100, 100)}}});
    ai->currentXP = 1000;
    Step();
    SkipSpeech();
    GeneralsAIScript* g = General();
    StepSeconds(4.9);
    EXPECT_EQ(g->currentEvent, 0);
    // 5.1 s of script time. With the standard script's delay for Hard, 0.945 s, the event would
    // still be running.
    StepSeconds(0.2);
    EXPECT_EQ(g->currentEvent, 1); // exactly 5 seconds: no difficulty delay
    EXPECT_TRUE(Log::Contains("AI trying to cast spell"));
    // The clock is now at 12.1 s, past the 5 + 7 s of the first age, so the script moves to its
    // second table (index 1) and the team evolves with it.
    StepSeconds(7);
    EXPECT_EQ(g->currentAge, 1);
    EXPECT_EQ(ai->CurrentAge(), 2);
    // 15.2 s, past the end of the second table at 15 s. Its only event is also its last and starts
    // over; the team is not asked to evolve again, though its XP would pay for it.
    StepSeconds(3.1);
    EXPECT_EQ(g->currentAge, 1); // past the last age its last event repeats
    EXPECT_EQ(g->currentEvent, 0);
    EXPECT_EQ(ai->CurrentAge(), 2);
}

TEST_F(GeneralsScript, TheItemDropperComesTwoSecondsAfterTheSpeechInGeneralsMatchesOnly) {
    for (bool generals : {true, false}) {
        TearDown();
        SetUp();
        SCOPED_TRACE(generals ? "generals" : "standard");
        if (generals)
            BuildGeneral({AIAge{{Event(30, 2, 3)}}});
        else
            Build(SameEveryAge({Event(60, 2, 3)}), 100, [&](AIController& c) {
                // The standard match gets a dropper template too, so its absence there comes from
                // the mode and not from a missing template.
                c.worldDropper = world->CreateTemplate("Dropper");
                c.worldDropper->AddComponent<WorldItemDropper>()->minTime = 1000;
            });
        // The dropper is due at 4 s of speech plus 2 s, so 5.9 s and 6.1 s lie on either side of
        // it.
        StepSeconds(5.9);
        EXPECT_EQ(world->FindObjectOfType<WorldItemDropper>(), nullptr);
        StepSeconds(0.2);
        EXPECT_EQ(world->FindObjectOfType<WorldItemDropper>() != nullptr, generals);
    }
}

TEST_F(GeneralsScript, DifficultyRisesStepByStepDuringTheScript) {
    BuildGeneral<GeneralsAIDynamicDifficulty>({AIAge{{Event(300, 50, 50)}}},
                                              [](GeneralsAIDynamicDifficulty& g) {
                                                  g.generalsUnitDifficulty = Difficulty::Easy;
                                                  g.maxDifficulty = Difficulty::Hard;
                                                  g.upgradeTimeMultiplier = 2;
                                              });
    Step();
    SkipSpeech();
    EXPECT_EQ(GlobalVariables::ourDifficulty, Difficulty::Easy);
    StepSeconds(10.1);
    EXPECT_EQ(GlobalVariables::ourDifficulty, Difficulty::Normal);
    // The waits add up: the first rise comes at 10 s and the second at 10 + 20 = 30 s. This check
    // falls at 29.9 s and the next at 30.2 s.
    StepSeconds(19.8);
    EXPECT_EQ(GlobalVariables::ourDifficulty, Difficulty::Normal); // the second rise waits 20 seconds
    StepSeconds(0.3);
    EXPECT_EQ(GlobalVariables::ourDifficulty, Difficulty::Hard);
    // The wait after the second rise would be 40 s, so 41 s shows that the ceiling holds and not
    // just that the time was too short.
    StepSeconds(41);
    EXPECT_EQ(GlobalVariables::ourDifficulty, Difficulty::Hard); // the ceiling
}

// The rising generals of their own classes rise like GeneralsAIDynamicDifficulty: with multiplier 2 after 10,
// 20 and 40 more seconds, up to the ceiling; Hades moves on to his next age table with each rise.
TEST_F(GeneralsScript, VoltAndHadesRiseAfterTenTwentyAndFortySeconds) {
    for (bool hades : {false, true}) {
        SCOPED_TRACE(hades ? "HadesAI" : "VoltAI");
        TearDown();
        SetUp();
        // A generic lambda, because it must convert to a configure function for either class.
        auto rising = [](auto& g) {
            g.generalsUnitDifficulty = Difficulty::Easy;
            g.maxDifficulty = Difficulty::Insane;
            g.upgradeTimeMultiplier = 2;
        };
        if (hades)
            BuildGeneral<HadesAI>({AIAge{{Event(300, 50, 50)}}}, rising);
        else
            BuildGeneral<VoltAI>({AIAge{{Event(300, 50, 50)}}}, rising);
        Step();
        SkipSpeech();
        // Null for Volt, which skips the check of the table number below.
        auto* h = dynamic_cast<HadesAI*>(General());
        // Each number is the time since the previous check. The checks fall at 9.8, 10.2, 29.8,
        // 30.4, 69.6 and 70.4 s, just before and just after the rises at 10, 30 and 70 s.
        const std::pair<double, Difficulty> checks[] = {
            {9.8, Difficulty::Easy}, {0.4, Difficulty::Normal}, {19.6, Difficulty::Normal},
            {0.6, Difficulty::Hard}, {39.2, Difficulty::Hard},  {0.8, Difficulty::Insane}};
        int rises = 0;
        for (auto [seconds, difficulty] : checks) {
            StepSeconds(seconds);
            EXPECT_EQ(GlobalVariables::ourDifficulty, difficulty) << "after " << Time::GameTime();
            // The steps shorter than a second are the ones that cross a rise, so counting them
            // gives the expected table number, 1 to 3.
            if (difficulty != Difficulty::Easy && seconds < 1) ++rises;
            if (h) {
                EXPECT_EQ(h->stepNumber, rises);
            }
        }
    }
}

// Hades' unit ages: the first table only until the first rise, then the next one.
TEST_F(GeneralsScript, HadesSpawnsTheAgesOfHisTableInUse) {
    // Each table puts its whole weight on one age, so the random draw cannot change the outcome.
    BuildGeneral<HadesAI>({AIAge{{Event(300, 1.5, 1.5)}}}, [](HadesAI& g) {
        g.Step1 = {100, 0, 0, 0, 0, 0, 0};
        g.Step2 = {0, 0, 0, 0, 0, 0, 100};
        g.upgradeTime = 6;
    });
    Step();
    SkipSpeech();
    // A unit's name ends in the digit of its age, as in Infantry3.
    auto unitsOfAge = [this](char age) {
        int n = 0;
        for (const auto& u : ai->army->units)
            if (u && u->unitName.back() == age) ++n;
        return n;
    };
    StepSeconds(5.9);
    const int before = static_cast<int>(ai->army->units.size());
    EXPECT_GE(before, 2);
    EXPECT_EQ(unitsOfAge('1'), before); // nothing but the first age before the rise
    StepSeconds(5);
    // 10.9 s, well past the rise at 6 s: the count of first-age units must stand still while only
    // the seventh age is added, whatever age the team is in.
    EXPECT_EQ(unitsOfAge('1'), before);
    EXPECT_GE(unitsOfAge('7'), 2); // the second table: the seventh age only
}

// Hades opens his hero's fight with the second age's spell (not the spell of his team's age), paid and cooled
// down like any cast; the other generals cast nothing when their hero enters.
TEST_F(GeneralsScript, HadesOpensTheHerosFightWithTheSecondAgesSpell) {
    struct Case {
        bool hades;
        int xp;
        bool expectAttempt;
        CastSpellResult result;
    };
    // A spell costs 50 XP, so 200 pays for it and 10 does not. The last case expects no attempt,
    // and its result is never compared.
    const Case cases[] = {{true, 200, true, CastSpellResult::SuccessfullyCastSpell},
                          {true, 10, true, CastSpellResult::InsufficientExperience},
                          {false, 200, false, CastSpellResult::SuccessfullyCastSpell}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hades ? "HadesAI" : "GeneralsAIScript") + " with " + std::to_string(c.xp) +
                     " XP");
        TearDown();
        SetUp();
        if (c.hades)
            BuildGeneral<HadesAI>({AIAge{{Event(300, 50, 50)}}});
        else
            BuildGeneral({AIAge{{Event(300, 50, 50)}}});
        Step();
        SkipSpeech();
        StepSeconds(1); // past the spells' cooldown of 4.5 s from the start
        std::vector<std::pair<CastSpellResult, Spell*>> attempts;
        ai->didAttemptCastSpellDelegate.Add(
            [&attempts](CastSpellResult r, Team*, Spell* s) { attempts.emplace_back(r, s); });
        // Set right before the fall, so that the XP at the cast is known exactly. The bonuses of
        // the hero's entry go to the player and do not touch it.
        ai->currentXP = c.xp;
        ai->spawnBase->TakeDamage(1e6f, nullptr);
        Step();
        ASSERT_EQ(General()->generalState, GeneralState::Fighting);
        ASSERT_NE(General()->hero.Get(), nullptr);
        if (!c.expectAttempt) {
            EXPECT_TRUE(attempts.empty());
            EXPECT_EQ(ai->currentXP, c.xp);
            continue;
        }
        ASSERT_EQ(attempts.size(), 1u);
        EXPECT_EQ(attempts[0].first, c.result);
        EXPECT_EQ(attempts[0].second, ai->spellManager->AgeSpecificSpell(2));
        EXPECT_NE(attempts[0].second, ai->CurrentSpell()); // his team is still in the first age
        const bool paid = c.result == CastSpellResult::SuccessfullyCastSpell;
        // A successful cast leaves 200 - 50 = 150; a refused one leaves the 10 XP untouched.
        EXPECT_EQ(ai->currentXP, paid ? c.xp - 50 : c.xp);
    }
}

// PickAnAge adds up the weights from the first age on and returns the first age at which the sum
// is at least r. With {0, 0, 50, 50, ...} the sums are 0, 0, 50, 100: r = 50 stops at age 3, since
// equality counts, and 50.5 goes on to age 4. If the whole table sums to less than r, as 30
// against 80, the answer is age 1, so an empty table is valid input.
TEST(HadesAgePick, DrawsTheFirstAgeWhoseRunningWeightReachesTheNumber) {
    using W = HadesAI::AgeWeights;
    struct Case {
        W table;
        float r;
        int age;
    };
    const Case cases[] = {
        {{100, 0, 0, 0, 0, 0, 0}, 0, 1},    {{100, 0, 0, 0, 0, 0, 0}, 100, 1},
        {{0, 0, 50, 50, 0, 0, 0}, 50, 3},   {{0, 0, 50, 50, 0, 0, 0}, 50.5f, 4},
        {{10, 20, 30, 40, 0, 0, 0}, 99, 4}, {{10, 10, 10, 0, 0, 0, 0}, 80, 1}, // short of the draw: age 1
        {{0, 0, 0, 0, 0, 0, 0}, 30, 1},     {{0, 0, 0, 0, 0, 0, 100}, 1, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HadesAI::PickAnAge(c.table, c.r), c.age) << "r " << c.r;
}

} // namespace
} // namespace tf::game::testing
