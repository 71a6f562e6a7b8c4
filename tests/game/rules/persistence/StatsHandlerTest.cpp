// StatsHandler: per-match counts from the teams' notifications and the lifetime damage key.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/World.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/Team.h"
#include "game/rules/persistence/AchievementManager.h"
#include "game/rules/persistence/Achievements.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/persistence/StatsHandler.h"
#include "game/rules/units/BaseUnit.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {
namespace {

namespace fs = std::filesystem;
using UnitType = GlobalVariables::UnitType;


// Plays small two-sided matches in a real World and checks how StatsHandler turns team events into
// match counts and stored lifetime damage. Most tests call StartMatch, raise an event on one
// side's delegate and compare the fields of stats_ with the raw keys. The side whose delegate is
// raised is the side that was hit, so events on ai_ add to the damage given and events on player_
// to the damage taken. The fields change at once, while the store follows on a later Step, on
// SaveNow, on lost focus or when a base falls. Lifetime totals must be seeded before StartMatch,
// because they are picked up there.
class StatsHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tf_stats_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        SaveManager::SetStorePath((dir_ / "store.db").string());
        ResetSingletons();
        world_ = std::make_unique<World>(5);
        world_->MakeCurrent();
    }
    void TearDown() override {
        world_.reset();
        SaveManager::CloseStore();
        fs::remove_all(dir_);
        ResetSingletons();
    }
    // Called before and after each test, so that a changed setting such as saveType = KeyMoments
    // does not reach the next one.
    static void ResetSingletons() {
        Singleton<GameSettings>::ResetForNewWorld();
        Singleton<SaveManager>::ResetForNewWorld();
    }
    // Puts Army and Team on one object and the base on another. The opposingTeam link is left to
    // StartMatch, since the other side may not exist yet.
    Team* MakeSide(const std::string& name, bool isAI) {
        GameObject* side = world_->CreateObject(name);
        auto* army = side->AddComponent<Army>();
        auto* team = side->AddComponent<Team>();
        team->army = army;
        team->isAI = isAI;
        auto* base = world_->CreateObject(name + "Base")->AddComponent<DoorUnit>();
        base->ourUnitType = UnitType::Door;
        team->spawnBase = base;
        return team;
    }
    // Builds the match: controller, two sides, the statistics object; then runs the first frame.
    void StartMatch() {
        // Objects and the links between them are set up between BeginSceneBuild and EndSceneBuild,
        // so the references are in place before the first Step.
        world_->BeginSceneBuild();
        auto* gm = world_->CreateObject("GameManager")->AddComponent<GameManager>();
        player_ = MakeSide("Player", false);
        ai_ = MakeSide("AI", true);
        player_->opposingTeam = ai_;
        ai_->opposingTeam = player_;
        gm->player = player_;
        gm->AI = ai_;
        GameObject* statsObject = world_->CreateObject("Stats");
        statsObject->AddComponent<Achievements>();
        achievements_ = statsObject->AddComponent<AchievementManager>();
        achievements_->gameManager = gm;
        stats_ = statsObject->AddComponent<StatsHandler>();
        stats_->gameManager = gm;
        // The types matter to the tests: hits sent by playerUnit_ are counted as infantry damage.
        playerUnit_ = MakeUnit(player_, UnitType::Infantry);
        aiUnit_ = MakeUnit(ai_, UnitType::Armor);
        world_->EndSceneBuild();
        world_->Step();
    }
    BaseUnit* MakeUnit(Team* team, UnitType type) {
        auto* unit = world_->CreateObject("Unit")->AddComponent<BaseUnit>();
        unit->team = team;
        unit->ourUnitType = type;
        return unit;
    }
    Store& store() { return SaveManager::TheStore(); }

    fs::path dir_;
    std::unique_ptr<World> world_;
    // These plain pointers refer to components created in world_. They are null until StartMatch
    // runs and must not be used once world_ is reset.
    Team* player_ = nullptr;
    Team* ai_ = nullptr;
    StatsHandler* stats_ = nullptr;
    AchievementManager* achievements_ = nullptr;
    BaseUnit* playerUnit_ = nullptr;
    BaseUnit* aiUnit_ = nullptr;
};

TEST_F(StatsHandlerTest, AHitOnAnAIUnitRaisesTheStoredLifetimeTotalAndChecksTheAchievement) {
    // The seed plus the hit of 50 gives 1000010, a total at which the achievement counts as
    // earned.
    store().SetInt("lifetimeDamageDealt", 999960);
    StartMatch();
    EXPECT_EQ(stats_->totalUnitDamageGiven, 999960);
    // The arguments are the unit that was hit, the unit that dealt the damage and the amount.
    ai_->didUnitTakeDamage.Raise(aiUnit_, playerUnit_, 50);
    EXPECT_EQ(stats_->totalUnitDamageGiven, 1000010);
    // The damage achievement is checked at once; the total reaches the store in the next frame.
    EXPECT_EQ(store().GetInt("Thats_gonna_leave_a_mark", 0), 1);
    world_->Step();
    EXPECT_EQ(store().GetInt("lifetimeDamageDealt", -1), 1000010);
    // The per-type fields cover this match only: 50 here, while totalUnitDamageGiven also contains
    // the 999960 from the store.
    EXPECT_EQ(stats_->infantryDamageDealt, 50);
    EXPECT_EQ(stats_->totalUnitDamageTaken, 0);
    // A total that did not change is not written, not even as 0.
    EXPECT_FALSE(store().HasKey("lifetimeDamageTaken"));
}

TEST_F(StatsHandlerTest, AHitOnAPlayerUnitRaisesOnlyTheDamageTaken) {
    store().SetInt("lifetimeDamageDealt", 700);
    StartMatch();
    player_->didUnitTakeDamage.Raise(playerUnit_, aiUnit_, 30);
    player_->didUnitTakeDamage.Raise(playerUnit_, aiUnit_, 12);
    // Both hits fall into the same frame, and one Step stores their sum, 30 + 12 = 42.
    world_->Step();
    EXPECT_EQ(stats_->totalUnitDamageTaken, 42);
    EXPECT_EQ(store().GetInt("lifetimeDamageTaken", -1), 42);
    EXPECT_EQ(store().GetInt("lifetimeDamageDealt", -1), 700);
    EXPECT_EQ(stats_->totalUnitDamageGiven, 700);
    EXPECT_FALSE(store().HasKey("Thats_gonna_leave_a_mark"));
}

TEST_F(StatsHandlerTest, DamageToAIUnitsIsCountedByTheSendersType) {
    StartMatch();
    struct Case {
        UnitType sender;
        // A pointer to member lets the table name a field of StatsHandler, which the loop reads
        // with stats_->*c.field.
        int StatsHandler::*field; // null: no per-type field
    };
    const Case cases[] = {
        {UnitType::Support, &StatsHandler::supportDamageDealt},
        {UnitType::Infantry, &StatsHandler::infantryDamageDealt},
        {UnitType::AntiArmor, &StatsHandler::antiArmorDamageDealt},
        {UnitType::Armor, &StatsHandler::armorDamageDealt},
        {UnitType::Special, &StatsHandler::specialDamageDealt},
        {UnitType::Turret, &StatsHandler::turretDamageDealt},
        {UnitType::Door, nullptr},
        {UnitType::World, nullptr},
    };
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.sender));
        const int before = c.field ? stats_->*c.field : 0;
        // A new sender is made for each case because the damage is sorted by the sender's
        // ourUnitType.
        ai_->didUnitTakeDamage.Raise(aiUnit_, MakeUnit(player_, c.sender), 10);
        total += 10;
        if (c.field) {
            EXPECT_EQ(stats_->*c.field, before + 10);
        }
        EXPECT_EQ(stats_->totalUnitDamageGiven, total);
    }
    const int perType = stats_->supportDamageDealt + stats_->infantryDamageDealt +
                        stats_->antiArmorDamageDealt + stats_->armorDamageDealt + stats_->specialDamageDealt +
                        stats_->turretDamageDealt;
    // Eight hits of 10 make a total of 80, but only six of the senders have a field of their own,
    // which leaves 60 here.
    EXPECT_EQ(perType, 60); // Door and World added to no type
    EXPECT_EQ(stats_->worldDamageDealt, 0);
}

TEST_F(StatsHandlerTest, DeathsAreCountedByTheSideOfTheDeadUnit) {
    StartMatch();
    ai_->didUnitDie.Raise(aiUnit_, playerUnit_);
    // A death without a known killer still counts, so the handler must accept a null second
    // argument.
    ai_->didUnitDie.Raise(aiUnit_, nullptr);
    player_->didUnitDie.Raise(playerUnit_, aiUnit_);
    EXPECT_EQ(stats_->totalUnitsKilled, 2);
    EXPECT_EQ(stats_->totalUnitsLost, 1);
}

TEST_F(StatsHandlerTest, OnlyThePlayersSuccessfulCastsCount) {
    StartMatch();
    player_->didAttemptCastSpellDelegate.Raise(CastSpellResult::SuccessfullyCastSpell, player_, nullptr);
    player_->didAttemptCastSpellDelegate.Raise(CastSpellResult::SpellOnCooldown, player_, nullptr);
    player_->didAttemptCastSpellDelegate.Raise(CastSpellResult::InsufficientExperience, player_, nullptr);
    // A successful cast by the AI must not count, so the expected 1 comes from the player's first
    // event alone.
    ai_->didAttemptCastSpellDelegate.Raise(CastSpellResult::SuccessfullyCastSpell, ai_, nullptr);
    EXPECT_EQ(stats_->SpellsCast(), 1);
}

TEST_F(StatsHandlerTest, OnlyThePlayersBaseDamageCounts) {
    StartMatch();
    // The handler is called directly and tells the sides apart by the base it is given: 40 + 5 =
    // 45, and the 99 on the AI's base is ignored.
    stats_->DidTakeBaseDamage(player_->spawnBase.Get(), 40);
    stats_->DidTakeBaseDamage(ai_->spawnBase.Get(), 99);
    stats_->DidTakeBaseDamage(player_->spawnBase.Get(), 5);
    EXPECT_EQ(stats_->BaseDamageTaken(), 45);
}

TEST_F(StatsHandlerTest, KeyMomentSavingLeavesTheStoreAloneDuringTheMatch) {
    StartMatch();
    // The mode is switched after the match has started and still takes effect, so it has to be
    // looked at when saving and not just at the start.
    SaveManager::Instance()->saveType = SaveManager::SaveType::KeyMoments;
    ai_->didUnitTakeDamage.Raise(aiUnit_, playerUnit_, 25);
    player_->didUnitTakeDamage.Raise(playerUnit_, aiUnit_, 25);
    // In the burst test below a pending total is stored within about 70 frames, so 120 frames
    // would be enough to expose an ordinary timed write.
    for (int i = 0; i < 120; ++i) world_->Step();
    EXPECT_EQ(stats_->totalUnitDamageGiven, 25);
    EXPECT_FALSE(store().HasKey("lifetimeDamageDealt"));
    EXPECT_FALSE(store().HasKey("lifetimeDamageTaken"));
    // A key moment (the match's end, focus lost) writes both.
    stats_->OnApplicationFocus(false);
    EXPECT_EQ(store().GetInt("lifetimeDamageDealt", -1), 25);
    EXPECT_EQ(store().GetInt("lifetimeDamageTaken", -1), 25);
}

TEST_F(StatsHandlerTest, ABurstOfHitsIsWrittenAtMostOncePerIntervalAndAtTheEnd) {
    StartMatch();
    // The first hit is not held back: it is stored in the next frame, and the waiting interval
    // runs from that write.
    ai_->didUnitTakeDamage.Raise(aiUnit_, playerUnit_, 10);
    world_->Step();
    EXPECT_EQ(store().GetInt("lifetimeDamageDealt", -1), 10);
    // Within the next second every hit stays in memory.
    for (int i = 0; i < 30; ++i) {
        // Thirty hits of 1 bring the total in memory to 40 while the store still holds 10.
        ai_->didUnitTakeDamage.Raise(aiUnit_, playerUnit_, 1);
        world_->Step();
    }
    EXPECT_EQ(store().GetInt("lifetimeDamageDealt", -1), 10);
    // These frames make 70 since the first write, which is past the interval, so the pending 30
    // are stored in one go: 10 + 30 = 40.
    for (int i = 0; i < 40; ++i) world_->Step();
    EXPECT_EQ(store().GetInt("lifetimeDamageDealt", -1), 40);
    // The base's fall writes what is pending at once.
    ai_->didUnitTakeDamage.Raise(aiUnit_, playerUnit_, 5);
    // No Step follows, so the 45 can only come from the handler of the base's didDie event writing
    // directly.
    ai_->spawnBase->didDie.Raise(ai_->spawnBase.Get());
    EXPECT_EQ(store().GetInt("lifetimeDamageDealt", -1), 45);
}

TEST_F(StatsHandlerTest, LifetimeTotalsAddUpAcrossMatchesAndStopAtTheLargestInt) {
    const int top = std::numeric_limits<int>::max();
    // Leaves room for just 10 more points, so the first hit of 50 already reaches the limit.
    store().SetInt("lifetimeDamageDealt", top - 10);
    store().SetInt("lifetimeDamageTaken", 100);
    StartMatch();
    EXPECT_EQ(stats_->totalUnitDamageTaken, 100);
    ai_->didUnitTakeDamage.Raise(aiUnit_, playerUnit_, 50);
    // Adding the largest int to a total already at the limit must leave it there. A plain int
    // addition would overflow, which is undefined in C++, so the limit has to be applied without
    // first forming the sum as an int.
    ai_->didUnitTakeDamage.Raise(aiUnit_, playerUnit_, top);
    player_->didUnitTakeDamage.Raise(playerUnit_, aiUnit_, 30);
    // Writes both totals without waiting for a frame. The damage taken is far from the limit and
    // adds up normally, 100 + 30 = 130.
    stats_->SaveNow();
    EXPECT_EQ(stats_->totalUnitDamageGiven, top);
    EXPECT_EQ(store().GetInt("lifetimeDamageDealt", -1), top);
    EXPECT_EQ(store().GetInt("lifetimeDamageTaken", -1), 130);
}

} // namespace
} // namespace tf::game
