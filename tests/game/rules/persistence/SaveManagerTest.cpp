// SaveManager: every key of the store with its "never written" default, the generals' unlock and defeat keys
// with the recount, achievement completion and the damage totals.
#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {
namespace {

namespace fs = std::filesystem;
using AIOpponent = GlobalVariables::AIOpponent;

// Runs SaveManager against a real store file in a temporary folder of its own and checks both what
// the methods return and what lands under the raw keys. Tests either write through save_ and look
// at store(), or plant a value with store() and read it through save_, so a getter and its key are
// checked independently. The kGenerals table ties each opponent to its key and to its state on an
// empty store. Beaten generals feed a stored total, and that total decides which later generals
// are available. SetUp must set the store path before anything asks for the SaveManager instance.
class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and the process id together keep tests apart when several test processes
        // run at the same time.
        dir_ = fs::temp_directory_path() /
               ("tf_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        // Process ids are reused, so an earlier run that crashed may have left this folder behind.
        // Its old store would break every check that a key was never written.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        SaveManager::SetStorePath((dir_ / "store.db").string());
        Singleton<SaveManager>::ResetForNewWorld();
        world_ = std::make_unique<World>(1);
        world_->MakeCurrent();
        save_ = SaveManager::Instance();
        // Drops whatever the set-up logged, so that a Log::Contains check can only match lines
        // from the test body.
        Log::Clear();
    }
    void TearDown() override {
        // The world goes first, then the store is closed, and only then is its folder deleted, so
        // the file is not removed while still open.
        world_.reset();
        SaveManager::CloseStore();
        fs::remove_all(dir_);
        Singleton<SaveManager>::ResetForNewWorld();
    }
    Store& store() { return SaveManager::TheStore(); }

    fs::path dir_;
    std::unique_ptr<World> world_;
    SaveManager* save_ = nullptr;
};

// The key field is the base name: the unlock flag is stored under it, and the defeat flag under
// the same text plus "Defeated", such as "BromKeyDefeated".
struct General {
    AIOpponent opponent;
    const char* key;
    bool availableOnFreshInstall;
};
// The stored spelling does not always follow the enumerator: Ramnificant is kept under
// "RamnificentKey" and StalisovTheSupreme under "StalinKey". Tidying these strings would make the
// tests look at keys that are not in use.
const General kGenerals[] = {
    {AIOpponent::BromTheBasher, "BromKey", true}, {AIOpponent::GeneralGerard, "GerardKey", true},
    {AIOpponent::Hannibal, "HannibalKey", true},  {AIOpponent::Ramnificant, "RamnificentKey", true},
    {AIOpponent::GongasKang, "GongasKey", false}, {AIOpponent::LeonTheLord, "LeonKey", false},
    {AIOpponent::Rasputin, "RasputinKey", false}, {AIOpponent::StalisovTheSupreme, "StalinKey", false},
    {AIOpponent::Voltornator, "VoltKey", false},  {AIOpponent::Hades, "HadesKey", false},
};

TEST_F(SaveManagerTest, FreshInstallReadsEveryKeyAsItsDefault) {
    EXPECT_TRUE(save_->ShowDamageText());
    EXPECT_TRUE(save_->PlaySoundEffects());
    EXPECT_TRUE(save_->PlayBackgroundMusic());
    EXPECT_EQ(save_->GetTotalDamageDealt(), 0);
    EXPECT_FALSE(save_->IsAchievementCompleted("Victory"));
    EXPECT_FALSE(save_->IsAchievementCompleted("Maxed_out"));
    for (const General& g : kGenerals) {
        SCOPED_TRACE(g.key);
        EXPECT_EQ(save_->IsGeneralUnlocked(g.opponent), g.availableOnFreshInstall);
        EXPECT_FALSE(save_->IsGeneralDefeated(g.opponent));
        EXPECT_EQ(save_->DefeatValue(g.key), 0);
    }
    EXPECT_FALSE(save_->IsGeneralUnlocked(AIOpponent::Default));
    // A number cast to the enum that matches no general must read as locked, just like Default.
    EXPECT_FALSE(save_->IsGeneralUnlocked(static_cast<AIOpponent>(11)));
    // Reading never writes.
    for (const char* key : {"ShouldShowDamageText", "ShouldPlaySoundEffects", "ShouldPlayBackgroundMusic",
                            "lifetimeDamageDealt", "lifetimeDamageTaken", "TotalGeneralsDefeatedKey"})
        EXPECT_FALSE(store().HasKey(key)) << key;
}

TEST_F(SaveManagerTest, SettingsAreStoredAsOneOrZero) {
    // The std::function members wrap pointers to member functions, so the SaveManager object is
    // passed as the first argument.
    struct Case {
        const char* key;
        std::function<void(SaveManager&, bool)> write;
        std::function<bool(const SaveManager&)> read;
    };
    const Case cases[] = {
        {"ShouldShowDamageText", &SaveManager::SetShowDamageText, &SaveManager::ShowDamageText},
        {"ShouldPlaySoundEffects", &SaveManager::SetPlaySoundEffects, &SaveManager::PlaySoundEffects},
        {"ShouldPlayBackgroundMusic", &SaveManager::SetPlayBackgroundMusic,
         &SaveManager::PlayBackgroundMusic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.write(*save_, false);
        // The fallback of -1 is neither 0 nor 1, so a setter that wrote nothing would fail here
        // instead of passing as "off".
        EXPECT_EQ(store().GetInt(c.key, -1), 0);
        EXPECT_FALSE(c.read(*save_));
        c.write(*save_, true);
        EXPECT_EQ(store().GetInt(c.key, -1), 1);
        EXPECT_TRUE(c.read(*save_));
        // Any value other than 0 reads as on.
        store().SetInt(c.key, 7);
        EXPECT_TRUE(c.read(*save_));
    }
}

TEST_F(SaveManagerTest, ReadingTheMusicSettingLogsTheStoredValue) {
    // On an empty store the log line says 0 although the same getter returns true, so the logged
    // number is not the answer the caller gets.
    save_->PlayBackgroundMusic();
    EXPECT_TRUE(Log::Contains("Current save audio: 0"));
    save_->SetPlayBackgroundMusic(true);
    // Cleared after the setter and before the getter, so the match below must come from the read.
    Log::Clear();
    save_->PlayBackgroundMusic();
    EXPECT_TRUE(Log::Contains("Current save audio: 1"));
}

TEST_F(SaveManagerTest, UnlockGeneralWritesTheGeneralsOwnKey) {
    for (const General& g : kGenerals) {
        SCOPED_TRACE(g.key);
        EXPECT_FALSE(store().HasKey(g.key));
        save_->UnlockGeneral(g.opponent);
        EXPECT_EQ(store().GetInt(g.key, -1), 1);
    }
    // Writing the key alone does not make the later generals available: they follow the defeated count.
    EXPECT_FALSE(save_->IsGeneralUnlocked(AIOpponent::GongasKang));
    // By now "GongasKey" and "HadesKey" both hold 1, yet no general is beaten and no victory
    // achievement is completed, which is what these two depend on.
    EXPECT_FALSE(save_->IsGeneralUnlocked(AIOpponent::Hades));
}

TEST_F(SaveManagerTest, UnlockingDefaultWritesNothing) {
    save_->UnlockGeneral(AIOpponent::Default);
    save_->GeneralDefeated(AIOpponent::Default);
    for (const General& g : kGenerals) {
        EXPECT_FALSE(store().HasKey(g.key)) << g.key;
        EXPECT_FALSE(store().HasKey(std::string(g.key) + "Defeated")) << g.key;
    }
    EXPECT_FALSE(save_->IsGeneralDefeated(AIOpponent::Default));
    EXPECT_EQ(store().GetInt("TotalGeneralsDefeatedKey", -1), 0); // the recount still runs
}

TEST_F(SaveManagerTest, AStartingGeneralWithItsKeyClearedIsNotAvailable) {
    // An explicit 0 differs from a missing key: a starting general is available while the key is
    // absent and closed once it holds 0.
    store().SetInt("HannibalKey", 0);
    EXPECT_FALSE(save_->IsGeneralUnlocked(AIOpponent::Hannibal));
    EXPECT_TRUE(save_->IsGeneralUnlocked(AIOpponent::BromTheBasher));
}

TEST_F(SaveManagerTest, BeatingTheSameGeneralTwiceCountsOnce) {
    save_->GeneralDefeated(AIOpponent::BromTheBasher);
    // The total is recounted from the defeat flags instead of being raised by one, so setting the
    // same flag again leaves it at 1.
    save_->GeneralDefeated(AIOpponent::BromTheBasher);
    EXPECT_EQ(store().GetInt("BromKeyDefeated", -1), 1);
    EXPECT_EQ(store().GetInt("TotalGeneralsDefeatedKey", -1), 1);
    EXPECT_TRUE(save_->IsGeneralDefeated(AIOpponent::BromTheBasher));
    EXPECT_FALSE(save_->IsGeneralDefeated(AIOpponent::GeneralGerard));
    EXPECT_TRUE(save_->IsGeneralUnlocked(AIOpponent::GongasKang));
    EXPECT_FALSE(save_->IsGeneralUnlocked(AIOpponent::LeonTheLord));
}

TEST_F(SaveManagerTest, EachBeatenGeneralOpensTheNextOne) {
    const AIOpponent order[] = {AIOpponent::GongasKang, AIOpponent::LeonTheLord, AIOpponent::Rasputin,
                                AIOpponent::StalisovTheSupreme, AIOpponent::Voltornator};
    // The beaten generals are in a different order from the opened ones and include Hades, which
    // shows that only their number matters, not who they are.
    const AIOpponent beaten[] = {AIOpponent::BromTheBasher, AIOpponent::Hades, AIOpponent::Hannibal,
                                 AIOpponent::Ramnificant, AIOpponent::GeneralGerard};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        save_->GeneralDefeated(beaten[i]);
        EXPECT_EQ(store().GetInt("TotalGeneralsDefeatedKey", -1), i + 1);
        // With i = 1 the total is 2, so GongasKang and LeonTheLord are open while Rasputin,
        // StalisovTheSupreme and Voltornator stay closed.
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(save_->IsGeneralUnlocked(order[j]), j <= i) << j;
    }
}

TEST_F(SaveManagerTest, EveryGeneralHasItsOwnDefeatedKey) {
    int count = 0;
    for (const General& g : kGenerals) {
        SCOPED_TRACE(g.key);
        save_->GeneralDefeated(g.opponent);
        ++count;
        EXPECT_EQ(store().GetInt(std::string(g.key) + "Defeated", -1), 1);
        EXPECT_EQ(save_->DefeatValue(g.key), 1);
        EXPECT_TRUE(save_->IsGeneralDefeated(g.opponent));
        EXPECT_EQ(store().GetInt("TotalGeneralsDefeatedKey", -1), count);
    }
}

TEST_F(SaveManagerTest, HadesOpensWithTheFirstStandardVictory) {
    EXPECT_FALSE(save_->IsGeneralUnlocked(AIOpponent::Hades));
    // No general has been beaten here, so it is the achievement alone that opens Hades.
    save_->CompleteAchievement(SaveManager::EasyModeVictoryAchievementID);
    EXPECT_TRUE(save_->IsGeneralUnlocked(AIOpponent::Hades));
}

TEST_F(SaveManagerTest, AchievementsAreCompletedUnderTheirIdentifier) {
    EXPECT_FALSE(save_->IsAchievementCompleted("Clean_slate"));
    save_->CompleteAchievement("Clean_slate");
    EXPECT_EQ(store().GetInt("Clean_slate", -1), 1);
    EXPECT_TRUE(save_->IsAchievementCompleted("Clean_slate"));
    EXPECT_FALSE(save_->IsAchievementCompleted("What_plane"));
    // Only values above 0 count as completed.
    store().SetInt("What_plane", -1);
    // This is stricter than the settings, where any value but 0 counts as on: a stored -1 does not
    // complete an achievement.
    EXPECT_FALSE(save_->IsAchievementCompleted("What_plane"));
}

TEST_F(SaveManagerTest, DamageTotalsAreWrittenOnEveryChangeOrOnlyAtKeyMoments) {
    save_->SaveTotalDamageDealt(120, false);
    save_->SaveTotalDamageTaken(30, false);
    EXPECT_EQ(save_->GetTotalDamageDealt(), 120);
    EXPECT_EQ(store().GetInt("lifetimeDamageTaken", -1), 30);

    // From here a call with false as its second argument is dropped, and the getter keeps
    // returning the stored 120. Passing true writes in this mode too.
    save_->saveType = SaveManager::SaveType::KeyMoments;
    save_->SaveTotalDamageDealt(200, false);
    save_->SaveTotalDamageTaken(60, false);
    EXPECT_EQ(save_->GetTotalDamageDealt(), 120);
    EXPECT_EQ(store().GetInt("lifetimeDamageTaken", -1), 30);
    // The argument is the new total, not an increment: 200 replaces 120 and does not make it 320.
    save_->SaveTotalDamageDealt(200, true);
    save_->SaveTotalDamageTaken(60, true);
    EXPECT_EQ(save_->GetTotalDamageDealt(), 200);
    EXPECT_EQ(store().GetInt("lifetimeDamageTaken", -1), 60);
}

TEST_F(SaveManagerTest, ProgressOutlivesTheProgram) {
    save_->GeneralDefeated(AIOpponent::Rasputin);
    save_->SaveTotalDamageDealt(4321, false);
    // Acts out a restart with the steps of TearDown, but leaves the folder in place so the next
    // access finds the same file. The checks use a newly fetched pointer because save_ was taken
    // before the reset.
    world_.reset();
    SaveManager::CloseStore();
    Singleton<SaveManager>::ResetForNewWorld();
    world_ = std::make_unique<World>(1);
    world_->MakeCurrent();
    SaveManager* again = SaveManager::Instance();
    EXPECT_TRUE(again->IsGeneralDefeated(AIOpponent::Rasputin));
    EXPECT_TRUE(again->IsGeneralUnlocked(AIOpponent::GongasKang));
    EXPECT_EQ(again->GetTotalDamageDealt(), 4321);
}

} // namespace
} // namespace tf::game
