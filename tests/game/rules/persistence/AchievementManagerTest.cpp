// AchievementManager: when each achievement is earned, that it is earned once, and who announces it (the game
// service when signed in, the banner otherwise or when the service refuses).
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/DataError.h"
#include "engine/core/World.h"
#include "engine/services/GameServices.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/Upgrade.h"
#include "game/rules/persistence/AchievementID.h"
#include "game/rules/persistence/AchievementManager.h"
#include "game/rules/persistence/Achievements.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/persistence/StatsHandler.h"
#include "game/rules/spells/BaseSpell.h"
#include "game/rules/spells/Spell.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/spells/WorldSpellHandler.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {
namespace {

namespace fs = std::filesystem;
using UnitType = GlobalVariables::UnitType;
using Difficulty = GlobalVariables::Difficulty;
using Bio = GlobalVariables::BiologicalType;

// A game service for the tests: signed in or not, answering reports as told, when the test pumps.
class TestGameServices : public GameServices {
public:
    bool signedIn = true;
    bool accept = true;
    std::vector<std::string> reports;
    std::vector<std::function<void()>> pending;
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(Done done) override { pending.push_back([done] { done(true); }); }
    // The report is noted at once but answered only at the next Pump, which lets a test look at
    // the time in between. accept is read when the answer is given, not when the report is made.
    void ReportProgress(const std::string& id, double, Done done) override {
        reports.push_back(id);
        pending.push_back([this, done] { done(accept); });
    }
    void SubmitScore(const std::string&, int64_t, Done done) override { pending.push_back([done] { done(true); }); }
    void ShowAchievements() override {}
    void ShowLeaderboard(const std::string&) override {}
    void Pump() override {
        // The waiting answers are moved out before they run, so one that queues further work adds
        // to the next Pump and does not disturb this loop.
        auto ready = std::move(pending);
        pending.clear();
        for (auto& f : ready) f();
    }
};

// Runs the achievement manager in a small match with two sides, a private store and, where asked
// for, a test game service. Most tests raise the teams' signals directly instead of playing a
// match, then look at the store and at the banners asked for.
class AchievementManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Test name and process id together keep tests that run at the same time in separate
        // folders.
        dir_ = fs::temp_directory_path() /
               ("tf_ach_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        // Leftovers of an earlier run would make achievements count as already earned.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        SaveManager::SetStorePath((dir_ / "store.db").string());
        Singleton<GameSettings>::ResetForNewWorld();
        Singleton<SaveManager>::ResetForNewWorld();
        GlobalVariables::ResetToProcessStart();
        // Without a service the announcements go to the banner, which most tests listen to.
        GameServices::Install(nullptr);
        banners_.clear();
        world_ = std::make_unique<World>(3);
        world_->MakeCurrent();
    }
    // The world goes first, while the service and the store its objects use are still there. Tests
    // that loop over a table also call this together with SetUp, because an earned achievement
    // stays in the store and would not be posted again.
    void TearDown() override {
        world_.reset();
        GameServices::Install(nullptr);
        SaveManager::CloseStore();
        fs::remove_all(dir_);
        GlobalVariables::ResetToProcessStart();
        Singleton<GameSettings>::ResetForNewWorld();
        Singleton<SaveManager>::ResetForNewWorld();
    }
    // Builds one side with the parts that the manager's triggers come from: army, turrets, spells
    // and base. It belongs inside a scene build, as the links are made after the components are
    // added.
    Team* MakeSide(const std::string& name, bool isAI) {
        GameObject* side = world_->CreateObject(name);
        auto* army = side->AddComponent<Army>();
        auto* team = side->AddComponent<Team>();
        team->army = army;
        team->isAI = isAI;
        team->turretManager = side->AddComponent<TurretManager>();
        auto* spells = side->AddComponent<SpellManager>();
        spells->worldSpell = world_->CreateObject(name + "Spells")->AddComponent<WorldSpellHandler>();
        team->spellManager = spells;
        auto* base = world_->CreateObject(name + "Base")->AddComponent<DoorUnit>();
        base->ourUnitType = UnitType::Door;
        // One value for each of seven ages, all equal, so the base's listed health does not depend
        // on the age.
        base->maxHpPerAge = std::vector<int>(7, 5000);
        base->team = team;
        team->spawnBase = base;
        return team;
    }
    // The service passed in is only a pattern. Its state is copied into a new object that
    // GameServices owns, and services_ points to that one, so a test must change and read
    // services_ after this call. It is installed before the scene is built, so the components find
    // it when they wake.
    void StartMatch(TestGameServices* services = nullptr) {
        if (services) {
            auto owned = std::make_unique<TestGameServices>();
            services_ = owned.get();
            *services_ = *services;
            GameServices::Install(std::move(owned));
        }
        world_->BeginSceneBuild();
        auto* gm = world_->CreateObject("GameManager")->AddComponent<GameManager>();
        player_ = MakeSide("Player", false);
        ai_ = MakeSide("AI", true);
        player_->opposingTeam = ai_;
        ai_->opposingTeam = player_;
        gm->player = player_;
        gm->AI = ai_;
        GameObject* o = world_->CreateObject("Achievements");
        o->AddComponent<Achievements>();
        manager_ = o->AddComponent<AchievementManager>();
        manager_->gameManager = gm;
        stats_ = o->AddComponent<StatsHandler>();
        stats_->gameManager = gm;
        world_->EndSceneBuild();
        world_->Step();
        // The listener is added after the first step, so banners_ holds only what is posted from
        // here on.
        manager_->didAskBanner.Add([this](const Achievements::Achievement& a) { banners_.push_back(a.achievementID); });
    }
    // Hands back the base type that the death signals take. The object is a Unit in every case,
    // which is what makes the casts back to Unit* in the tests valid.
    BaseUnit* MakeUnit(Team* team, UnitType type, Bio bio = Bio::Human) {
        auto* unit = world_->CreateObject("Unit")->AddComponent<Unit>();
        unit->team = team;
        unit->ourUnitType = type;
        unit->biologyType = bio;
        return unit;
    }
    // Raises the death signal of the AI's base without damaging it. The base stays in the world,
    // so a test can win twice.
    void Win() { ai_->spawnBase->didDie.Raise(ai_->spawnBase.Get()); }
    // Reads the store, not the banners: the achievement's identifier is the key, and a count above
    // 0 means earned.
    bool Done(const char* id) { return SaveManager::TheStore().GetInt(id, 0) > 0; }

    fs::path dir_;
    std::unique_ptr<World> world_;
    Team* player_ = nullptr;
    Team* ai_ = nullptr;
    AchievementManager* manager_ = nullptr;
    StatsHandler* stats_ = nullptr;
    TestGameServices* services_ = nullptr;
    std::vector<std::string> banners_;
};

// A victory also earns the achievements of the easier difficulties, hardest first. The second
// victory posts none because the store already holds them.
TEST_F(AchievementManagerTest, AFirstHardVictoryPostsThreeDifficultyAchievementsInOrderAndASecondNone) {
    GlobalVariables::SetDifficulty(Difficulty::Hard);
    StartMatch();
    manager_->upgradesBought = 1; // keep the no-research and no-spell ones out of the list
    manager_->spellsCast = 1;
    // A base that has taken damage cannot earn Age_of_perfection, which keeps it out of the exact
    // list below.
    stats_->baseDamageTaken = 5;
    Win();
    EXPECT_EQ(banners_, (std::vector<std::string>{AchievementID::Hardly_a_challenge, AchievementID::Aint_nothing_to_it,
                                                  AchievementID::Victory}));
    EXPECT_TRUE(Done(AchievementID::Hardly_a_challenge));
    EXPECT_FALSE(Done(AchievementID::You_call_that_insane_ill_show_you_insane));
    // The same Hard victory opens Hades as an opponent.
    EXPECT_TRUE(SaveManager::Instance()->IsGeneralUnlocked(GlobalVariables::AIOpponent::Hades));
    banners_.clear();
    Win();
    EXPECT_TRUE(banners_.empty());
}

// Calls the difficulty check directly, so achievements for other feats of a victory cannot slip
// into the lists. Insane posts all four and Easy only the last.
TEST_F(AchievementManagerTest, DifficultyDecidesTheVictoryAchievements) {
    struct Case {
        Difficulty difficulty;
        std::vector<std::string> posted;
    } cases[] = {
        {Difficulty::Easy, {AchievementID::Victory}},
        {Difficulty::Normal, {AchievementID::Aint_nothing_to_it, AchievementID::Victory}},
        {Difficulty::Insane,
         {AchievementID::You_call_that_insane_ill_show_you_insane, AchievementID::Hardly_a_challenge,
          AchievementID::Aint_nothing_to_it, AchievementID::Victory}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.difficulty));
        TearDown();
        SetUp();
        // Set after SetUp, which puts the global variables back to their starting values.
        GlobalVariables::SetDifficulty(c.difficulty);
        StartMatch();
        manager_->CheckDifficultyAchievements();
        EXPECT_EQ(banners_, c.posted);
    }
}

// In generals' mode a victory leaves out the difficulty achievements and does not write the Hades
// key at all.
TEST_F(AchievementManagerTest, AGeneralsVictoryPostsNoDifficultyAchievementAndNoHadesUnlock) {
    GlobalVariables::SetGeneralsMode(true, GlobalVariables::AIOpponent::BromTheBasher);
    StartMatch();
    Win();
    EXPECT_FALSE(Done(AchievementID::Victory));
    EXPECT_FALSE(SaveManager::TheStore().HasKey("HadesKey"));
    // The rows checked in every mode.
    EXPECT_TRUE(Done(AchievementID::Whats_a_god_to_a_nonbeliever));
    // No spell was cast and no research bought in this match, so the two achievements for doing
    // without are earned.
    EXPECT_TRUE(Done(AchievementID::Hands_tied_behind_my_back));
}

// The limit for the close call is 100 health left, inclusive: 100 earns it and 101 does not.
// Perfection wants an untouched base and is not given on Easy.
TEST_F(AchievementManagerTest, BaseHealthDecidesBetweenNotEvenCloseAndPerfection) {
    struct Case {
        const char* name;
        Difficulty difficulty;
        int healthLeft; // -1: untouched
        int baseDamage;
        bool notEvenClose, perfection;
    } cases[] = {
        {"exactly 100 left", Difficulty::Normal, 100, 0, true, false},
        {"101 left, damaged", Difficulty::Normal, 101, 50, false, false},
        {"untouched on Normal", Difficulty::Normal, -1, 0, false, true},
        {"untouched on Easy", Difficulty::Easy, -1, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GlobalVariables::SetDifficulty(c.difficulty);
        StartMatch();
        DoorUnit* base = player_->spawnBase.Get();
        // The base stores the health it lacks, not the health it has, so the wanted rest is
        // subtracted from the maximum.
        if (c.healthLeft >= 0) base->currentHealthDeficit = base->MaxHealth() - c.healthLeft;
        stats_->baseDamageTaken = c.baseDamage;
        manager_->CheckVictoryAchievements();
        EXPECT_EQ(Done(AchievementID::Pfft_not_even_close_baby), c.notEvenClose);
        EXPECT_EQ(Done(AchievementID::Age_of_perfection), c.perfection);
    }
}

// Only successful casts by the player count. The beam counter stops once the achievement is earned
// at 3, while the count of all spells goes on.
TEST_F(AchievementManagerTest, TheThirdDeathBeamPostsOnceAndLaterCastsChangeNothing) {
    StartMatch();
    // The kind of spell is read from the BaseSpell component on the template, so each Spell needs
    // an object that carries one.
    GameObject* beamTemplate = world_->CreateObject("Beam");
    beamTemplate->AddComponent<BaseSpell>()->spellType = SpellType::DeathBeam;
    Spell beam;
    beam.spell = beamTemplate;
    GameObject* rainTemplate = world_->CreateObject("Rain");
    rainTemplate->AddComponent<BaseSpell>()->spellType = SpellType::None;
    Spell rain;
    rain.spell = rainTemplate;
    auto cast = [&](Spell& s) { player_->didAttemptCastSpellDelegate.Raise(CastSpellResult::SuccessfullyCastSpell, player_, &s); };
    cast(beam);
    cast(rain);
    cast(beam);
    EXPECT_FALSE(Done(AchievementID::Gotta_spend_the_exp_on_something));
    ai_->didAttemptCastSpellDelegate.Raise(CastSpellResult::SuccessfullyCastSpell, ai_, &beam); // not ours
    // A cast refused because of the cooldown must not count either.
    player_->didAttemptCastSpellDelegate.Raise(CastSpellResult::SpellOnCooldown, player_, &beam);
    EXPECT_FALSE(Done(AchievementID::Gotta_spend_the_exp_on_something));
    cast(beam);
    EXPECT_TRUE(Done(AchievementID::Gotta_spend_the_exp_on_something));
    EXPECT_EQ(manager_->bigLaserSpellCast, 3);
    cast(beam);
    EXPECT_EQ(manager_->bigLaserSpellCast, 3);
    // Four beams and one rain; the AI's cast and the refused one are left out.
    EXPECT_EQ(manager_->spellsCast, 5);
    EXPECT_EQ(banners_.size(), 1u);
}

// Counts purchases and maxed-out lines separately. A line counts as maxed only when the purchase
// brought it to its top level, and lines of the Unlock kind never do.
TEST_F(AchievementManagerTest, ResearchAtTheTopLevel) {
    StartMatch();
    // A deque keeps its elements in place as it grows, so the pointers handed to the signals stay
    // valid; a vector could move them.
    std::deque<Upgrade> upgrades;
    // Two levels with the current one at index 1 is the top of the ladder.
    auto maxed = [&](Upgrade::CosmeticUpgradeType kind) {
        Upgrade* u = &upgrades.emplace_back();
        u->upgradeType = kind;
        u->levels.resize(2);
        u->currentLevel = 1;
        return u;
    };
    auto buy = [&](Upgrade* u) {
        player_->didAttemptPerformResearchDelegate.Raise(PerformResearchResult::SuccessfullyResearched, player_, u);
    };
    // Bought but not maxed: the Unlock kind raises only the first counter, and no banner is asked
    // for.
    buy(maxed(Upgrade::CosmeticUpgradeType::Unlock));
    EXPECT_EQ(manager_->upgradesBought, 1);
    EXPECT_EQ(manager_->upgradesMaxedOut, 0);
    EXPECT_TRUE(banners_.empty());
    buy(maxed(Upgrade::CosmeticUpgradeType::Gold));
    EXPECT_EQ(banners_, (std::vector<std::string>{AchievementID::Venture_capitalist, AchievementID::Statisfied}));
    // With the Gold line this makes ten maxed lines, one short. The Armor line below is the
    // eleventh and earns Maxed_out.
    for (int i = 0; i < 9; ++i) buy(maxed(Upgrade::CosmeticUpgradeType::Damage));
    EXPECT_FALSE(Done(AchievementID::Maxed_out));
    buy(maxed(Upgrade::CosmeticUpgradeType::Armor));
    EXPECT_TRUE(Done(AchievementID::Maxed_out));
    // A refused research counts nothing.
    player_->didAttemptPerformResearchDelegate.Raise(PerformResearchResult::InsufficientGold, player_,
                                                     maxed(Upgrade::CosmeticUpgradeType::Damage));
    // One Unlock, one Gold, nine Damage and one Armor make 12; a counted refusal would make 13.
    EXPECT_EQ(manager_->upgradesBought, 12);
}

// Every trigger is first given a near miss and then the real event, both in one match. That also
// shows that the near misses do not add up to an achievement.
TEST_F(AchievementManagerTest, TheOtherTriggers) {
    StartMatch();
    struct Case {
        const char* id;
        std::function<void()> act;
    };
    // Sets the height by hand and raises the signal of a successful purchase, since the manager
    // looks at towerHeight when it hears of one. Height 3 is too low and 4 is enough.
    auto towerOf = [&](int height) {
        player_->turretManager->towerHeight = height;
        player_->didAttemptBuyTowerDelegate.Raise(BuyTowerBlockResult::SuccessfullyExpanded, player_);
    };
    // Raises the kill signal once, with the spell's kill count already set. Seven kills by the
    // player are one too few, and the AI's twelve must not count for the player.
    auto spellKills = [&](bool aiSpell, int kills) {
        GameObject* o = world_->CreateObject("Cast");
        auto* s = o->AddComponent<BaseSpell>();
        s->ourTeam = aiSpell ? ai_ : player_;
        s->unitsKilled = kills;
        (aiSpell ? ai_ : player_)->spellManager->worldSpell->didKillUnit.Raise(s, MakeUnit(ai_, UnitType::Infantry));
    };
    Case cases[] = {
        {AchievementID::I_can_see_my_house_from_here, [&] { towerOf(3); }},
        {AchievementID::Damn_thats_big, [&] { player_->army->didFinishSpawnDelegate.Raise(static_cast<Unit*>(MakeUnit(player_, UnitType::Armor))); }},
        {AchievementID::What_plane, [] {}},
        {AchievementID::Clean_slate, [&] { spellKills(false, 7); spellKills(true, 12); }},
        {AchievementID::Just_dont_forget_theyre_not_real, [&] { player_->didUnitDie.Raise(MakeUnit(player_, UnitType::Infantry, Bio::Robot), MakeUnit(ai_, UnitType::Infantry, Bio::Human)); }},
    };
    // First what must NOT earn them.
    for (auto& c : cases) c.act();
    for (auto& c : cases) EXPECT_FALSE(Done(c.id)) << c.id;
    // Then what does.
    towerOf(4);
    // An Armor unit did not earn Damn_thats_big above; a Special one does.
    player_->army->didFinishSpawnDelegate.Raise(static_cast<Unit*>(MakeUnit(player_, UnitType::Special)));
    player_->didPlaneCrash.Raise();
    spellKills(false, 8);
    // The signal takes the fallen unit first and its killer second. Here a robot falls to a human,
    // and on the next line a human to a robot. Both victims are the AI's: the same robot death on
    // the player's side earned nothing above.
    ai_->didUnitDie.Raise(MakeUnit(ai_, UnitType::Infantry, Bio::Robot), MakeUnit(player_, UnitType::Infantry, Bio::Human));
    ai_->didUnitDie.Raise(MakeUnit(ai_, UnitType::Infantry, Bio::Human), MakeUnit(player_, UnitType::Armor, Bio::Robot));
    for (auto& c : cases) EXPECT_TRUE(Done(c.id)) << c.id;
    EXPECT_TRUE(Done(AchievementID::These_violent_delights_have_violent_ends));
}

// Calls the defeat handler directly. Each general has a key of its own in the store, besides a
// total over all generals.
TEST_F(AchievementManagerTest, GeneralsRecordTheirDefeatAndPostTheirOwnAchievement) {
    StartMatch();
    manager_->GeneralDefeated(GlobalVariables::AIOpponent::BromTheBasher);
    EXPECT_EQ(SaveManager::TheStore().GetInt("BromKeyDefeated", 0), 1);
    EXPECT_EQ(SaveManager::TheStore().GetInt("TotalGeneralsDefeatedKey", 0), 1);
    EXPECT_TRUE(Done(AchievementID::Brom_the_basher));
    manager_->GeneralDefeated(GlobalVariables::AIOpponent::Hannibal);
    EXPECT_TRUE(Done(AchievementID::Horrible_hinnabal));
    manager_->GeneralDefeated(GlobalVariables::AIOpponent::Default); // not a general: the first victory's
    EXPECT_TRUE(Done(AchievementID::Victory));
    // One banner for each of the two generals and one for Victory.
    EXPECT_EQ(banners_.size(), 3u);
}

// Follows one report through each outcome: accepted, refused and signed out. The store is written
// in any case, so the service decides only who announces the achievement, not whether it is
// earned.
TEST_F(AchievementManagerTest, SignedInReportsGoToTheServiceAndARefusalStillShowsTheBanner) {
    TestGameServices services;
    StartMatch(&services);
    manager_->PostAchievement(manager_->achievements->WhatPlane);
    EXPECT_EQ(services_->reports, (std::vector<std::string>{AchievementID::What_plane}));
    EXPECT_TRUE(banners_.empty()); // nothing yet: the answer has not come
    services_->Pump();
    EXPECT_TRUE(banners_.empty()); // taken: the service announced it
    // Changed on services_, the installed copy; the local pattern no longer has any effect.
    services_->accept = false;
    manager_->PostAchievement(manager_->achievements->CleanSlate);
    EXPECT_TRUE(banners_.empty());
    services_->Pump();
    EXPECT_EQ(banners_, (std::vector<std::string>{AchievementID::Clean_slate})); // refused: the banner shows
    EXPECT_TRUE(Done(AchievementID::Clean_slate));                             // and it stays earned
    // Signed out: the banner at once and no report.
    services_->signedIn = false;
    manager_->PostAchievement(manager_->achievements->DamnThatsBig);
    // Still the two reports from before, so the third achievement did not go to the service.
    EXPECT_EQ(services_->reports.size(), 2u);
    EXPECT_EQ(banners_.back(), AchievementID::Damn_thats_big);
}

// Loads the real content file and checks it against the records and identifiers in the code. A new
// achievement has to be added on both sides, and the count of 29 here raised with it.
TEST(AchievementsContentTest, TheFileGivesEveryRecordItsTextsAndTheIdentifiersMatch) {
    World world(1);
    world.MakeCurrent();
    auto* a = world.CreateObject("A")->AddComponent<Achievements>();
    a->LoadContent(Achievements::DataFolder() + "/persistence/achievements.json");
    ASSERT_EQ(a->GetAllAchievements().size(), 29u);
    for (auto& [name, record] : a->Records()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(record->achievementName.empty());
        EXPECT_FALSE(record->description.empty());
        // The icon path is built from the record's field name, not from its identifier or title.
        EXPECT_EQ(record->icon, std::string("icons/achievements/") + name);
    }
    // Fixes the order of the list as well as its contents: index 19 must stay this general.
    EXPECT_EQ(a->GetAllAchievements()[19].achievementID, AchievementID::Brom_the_basher);
    EXPECT_TRUE(a->GottaSpendXP.isHidden);
}

// Each row breaks one rule: an unknown field, an identifier that does not match its field, a
// missing title, and an incomplete list. The error must give the path inside the file that a
// person editing it needs to find.
TEST(AchievementsContentTest, ABadFileNamesTheField) {
    const fs::path dir = fs::temp_directory_path() / ("tf_ach_bad_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* text;
        const char* where;
    } cases[] = {
        {R"({"achievements": [{"field": "Nope", "id": "x", "title": "t", "description": "d", "hidden": false}]})",
         "/achievements/0/field"},
        {R"({"achievements": [{"field": "EasyModeVictory", "id": "Wrong", "title": "t", "description": "d", "hidden": false}]})",
         "/achievements/0/id"},
        {R"({"achievements": [{"field": "EasyModeVictory", "id": "Victory", "description": "d", "hidden": false}]})",
         "/achievements/0/title"},
        {R"({"achievements": [{"field": "EasyModeVictory", "id": "Victory", "title": "t", "description": "d", "hidden": false}]})",
         "/achievements"}, // the other 28 are missing
    };
    World world(1);
    world.MakeCurrent();
    auto* a = world.CreateObject("A")->AddComponent<Achievements>();
    for (const auto& c : cases) {
        // All rows reuse one file. The braces around the stream close it before loading, so the
        // text is fully written when LoadContent reads it.
        const fs::path file = dir / "a.json";
        { std::ofstream(file) << c.text; }
        try {
            a->LoadContent(file.string());
            // Reached only if the bad file was accepted. It records a failure without leaving the
            // test, so the remaining rows still run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), file.string());
            EXPECT_EQ(e.path(), c.where);
        }
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace tf::game
