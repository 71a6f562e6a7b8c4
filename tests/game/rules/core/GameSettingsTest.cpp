// GameSettings: the three stored player settings, their notifications, and the two sets of match rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "../../GameTestState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/rules/core/DevGameSettings.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {
namespace {

namespace fs = std::filesystem;

// A fresh World and an empty store in a temporary folder for every test.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id make the folder unique, so tests running in parallel
        // processes do not share a store.
        dir_ =
            fs::temp_directory_path() /
            ("tf_settings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(::getpid()));
        // A run that broke off may have left a folder with the same name, and old values in it
        // would spoil the tests that expect an empty store.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        testing::ResetGameState((dir_ / "store.db").string());
        world_ = std::make_unique<World>(7);
        world_->MakeCurrent();
        // Cleared last, so that a search of the log finds only lines written by the test itself.
        Log::Clear();
    }
    // The World goes first, while the store is still open, and the store is closed before its
    // folder is deleted. The singletons and global variables outlive a World, so they are reset
    // here to keep one test from affecting the next.
    void TearDown() override {
        world_.reset();
        SaveManager::CloseStore();
        fs::remove_all(dir_);
        ResetSingletons();
        GlobalVariables::ResetToProcessStart();
    }
    // Also used in the middle of a test to imitate a restart, so it leaves the global variables
    // and the store alone.
    static void ResetSingletons() {
        Singleton<GameSettings>::ResetForNewWorld();
        Singleton<SaveManager>::ResetForNewWorld();
    }
    Store& store() { return SaveManager::TheStore(); }

    fs::path dir_;
    // Held by pointer so that a test can destroy the World and put a new one in its place.
    std::unique_ptr<World> world_;
};

using GameSettingsTest = SettingsFixture;

TEST_F(GameSettingsTest, FreshInstallStartsWithDamageNumbersSoundAndMusicOn) {
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // A key that was never stored counts as on; only a stored 0 turns a setting off.
    EXPECT_TRUE(settings->ShowDamageText());
    EXPECT_TRUE(settings->PlaySoundEffects());
    EXPECT_TRUE(settings->PlayBackgroundMusic());
    EXPECT_EQ(settings->saveManager.Get(), SaveManager::Instance());
    // Reading the music setting logs the stored value, 0 when never stored.
    EXPECT_TRUE(Log::Contains("Current save audio: 0"));
    // Match rules start off.
    EXPECT_FLOAT_EQ(settings->turretSaleRefundRatio, 0.5f);
    EXPECT_FALSE(settings->settingsSet);
    EXPECT_EQ(settings->bonusGold, 0);
}

// One row per stored setting, with pointers to members so that the same checks can run over all of
// them. The notifications share one delegate type, which is why a single pointer type fits every
// row.
struct StoredSetting {
    const char* key;
    bool (GameSettings::*read)() const;
    void (GameSettings::*write)(bool);
    GameSettings::DidChangeShowDamageDelegate GameSettings::*notification;
};

// A setting is covered by the loops below only if it has a row here, and its key must match the
// one GameSettings uses in the store.
const StoredSetting kSettings[] = {
    {"ShouldShowDamageText", &GameSettings::ShowDamageText, &GameSettings::SetShowDamageText,
     &GameSettings::didChangeShowDamageDelegate},
    {"ShouldPlaySoundEffects", &GameSettings::PlaySoundEffects, &GameSettings::SetPlaySoundEffects,
     &GameSettings::didChangeSoundEffectsToggleDelegate},
    {"ShouldPlayBackgroundMusic", &GameSettings::PlayBackgroundMusic, &GameSettings::SetPlayBackgroundMusic,
     &GameSettings::didChangeBackgroundMusicToggleDelegate},
};

TEST_F(GameSettingsTest, EachSettingIsLoadedFromItsKeyAtCreation) {
    for (const StoredSetting& s : kSettings) {
        SCOPED_TRACE(s.key);
        // The zeros must be in the store before the first call of Instance, because the values are
        // read when the object is created.
        store().SetInt(s.key, 0);
    }
    GameSettings* settings = GameSettings::Instance();
    for (const StoredSetting& s : kSettings) {
        SCOPED_TRACE(s.key);
        EXPECT_FALSE((settings->*s.read)());
    }
}

TEST_F(GameSettingsTest, WritingASettingStoresItBeforeTellingListeners) {
    GameSettings* settings = GameSettings::Instance();
    for (const StoredSetting& s : kSettings) {
        SCOPED_TRACE(s.key);
        // The settings start on, so writing false and then true makes both writes real changes.
        for (bool value : {false, true}) {
            std::vector<std::pair<bool, int>> heard; // (value raised, store value at that moment)
            // The listener holds references to locals of this loop body, so it has to be removed
            // before they go out of scope. The fallback of -1 tells a key that is missing from one
            // stored as 0.
            int id = (settings->*s.notification).Add([&](bool v) {
                heard.emplace_back(v, store().GetInt(s.key, -1));
            });
            (settings->*s.write)(value);
            (settings->*s.notification).Remove(id);
            EXPECT_EQ((settings->*s.read)(), value);
            // One write must raise exactly one notification.
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].first, value);
            EXPECT_EQ(heard[0].second, value ? 1 : 0);
        }
    }
}

TEST_F(GameSettingsTest, SettingsSurviveARestart) {
    GameSettings::Instance()->SetShowDamageText(false);
    GameSettings::Instance()->SetPlayBackgroundMusic(false);
    // A new run: new World, the store reopened from its file.
    world_.reset();
    SaveManager::CloseStore();
    // Without this, Instance could hand back the old object with its values still in memory, and
    // the test would pass without the file being read.
    ResetSingletons();
    world_ = std::make_unique<World>(7);
    world_->MakeCurrent();
    GameSettings* settings = GameSettings::Instance();
    EXPECT_FALSE(settings->ShowDamageText());
    // This one was never written, so it comes back with its default of on, not switched off along
    // with its neighbours.
    EXPECT_TRUE(settings->PlaySoundEffects());
    EXPECT_FALSE(settings->PlayBackgroundMusic());
}

TEST_F(GameSettingsTest, SoundEffectVolumeSwitchesSoundEffectsByWhetherItIsAboveZero) {
    GameSettings* settings = GameSettings::Instance();
    std::vector<bool> heard;
    settings->didChangeSoundEffectsToggleDelegate.Add([&](bool v) { heard.push_back(v); });

    // Setting the volume also writes the on/off setting: 0 stores 0, and 0.3 stores 1 below. The
    // key holds the switch, not the volume.
    settings->SetSoundEffectVolume(0.0f);
    EXPECT_FLOAT_EQ(settings->SoundEffectVolume(), 0.0f);
    EXPECT_FALSE(settings->PlaySoundEffects());
    EXPECT_EQ(store().GetInt("ShouldPlaySoundEffects", -1), 0);

    settings->SetSoundEffectVolume(0.3f);
    EXPECT_FLOAT_EQ(settings->SoundEffectVolume(), 0.3f);
    EXPECT_TRUE(settings->PlaySoundEffects());
    EXPECT_EQ(store().GetInt("ShouldPlaySoundEffects", -1), 1);

    // One notification for each volume call, carrying the switch's new value.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(GameSettingsTest, GodModeAndNormalModeSetTheRulesAndLeaveThePlayerSettingsAlone) {
    GameSettings* settings = GameSettings::Instance();
    // These three are moved away from what a fresh install has, so that a mode which reset them
    // would be noticed.
    settings->showTutorial = true;
    settings->showDebugUI = true;
    settings->SetShowDamageText(false);

    settings->GodMode();
    EXPECT_TRUE(settings->isDevMode);
    EXPECT_TRUE(settings->settingsSet);
    EXPECT_TRUE(settings->allowFreeTowerBuild);
    EXPECT_TRUE(settings->allowFreeTurretBuild);
    EXPECT_TRUE(settings->allowFreeAgeUp);
    EXPECT_TRUE(settings->allowFreeSpellCast);
    EXPECT_TRUE(settings->allowNoCDSpellCast);
    EXPECT_TRUE(settings->autoUnlockUnits);
    EXPECT_EQ(settings->bonusGold, 1073741823);

    // Called after GodMode on the same object, so each rule expected to be off has really been
    // turned off.
    settings->NormalMode();
    EXPECT_FALSE(settings->isDevMode);
    // Both modes mark the rules as chosen. DevGameSettings goes by this flag when it decides
    // whether to apply the scene's own rules.
    EXPECT_TRUE(settings->settingsSet);
    EXPECT_FALSE(settings->allowFreeTowerBuild);
    EXPECT_FALSE(settings->allowFreeTurretBuild);
    EXPECT_FALSE(settings->allowFreeAgeUp);
    EXPECT_FALSE(settings->allowFreeSpellCast);
    EXPECT_FALSE(settings->allowNoCDSpellCast);
    EXPECT_FALSE(settings->autoUnlockUnits);
    EXPECT_EQ(settings->bonusGold, 0);

    EXPECT_TRUE(settings->showTutorial);
    EXPECT_TRUE(settings->showDebugUI);
    EXPECT_FALSE(settings->ShowDamageText());
    EXPECT_TRUE(settings->PlaySoundEffects());
}

// DevGameSettings on a match scene object, with its own rules and sound templates.
class DevGameSettingsTest : public SettingsFixture {
protected:
    // The sound templates the developer settings hand over, as the audio layer hears them.
    GameObject* handedWorld = nullptr;
    GameObject* handedUi = nullptr;
    // Added while the fixture is being constructed, before SetUp runs, so the listener has to
    // survive the reset of the game state there. It is declared after the two pointers it fills,
    // so they are already null when it is added.
    int handOverListener_ = SoundCues::DidHandOverSoundTemplates().Add([this](GameObject* w, GameObject* ui) {
        handedWorld = w;
        handedUi = ui;
    });
    // The listener captures this fixture, while the delegate is reached through a static call and
    // can outlive it; left in place, it would write to a destroyed object in a later test.
    ~DevGameSettingsTest() override { SoundCues::DidHandOverSoundTemplates().Remove(handOverListener_); }

    // The component is added before its fields are filled, so both happen inside one scene build,
    // which keeps it from acting on unset fields. Its effects can be checked after the build
    // without a Step.
    DevGameSettings* AddDevSettings() {
        GameObject* worldTpl = world_->CreateTemplate("WorldSound");
        GameObject* uiTpl = world_->CreateTemplate("UISound");
        world_->BeginSceneBuild();
        GameObject* holder = world_->CreateObject("DevSettings");
        auto* dev = holder->AddComponent<DevGameSettings>();
        // Differs from Easy, the difficulty that holds when the scene's choice is not taken, so
        // the tests can tell the two apart.
        dev->difficulty = GlobalVariables::Difficulty::Hard;
        dev->allowFreeAgeUp = true;
        dev->allowFreeSpellCast = true;
        dev->allowNoCDSpellCast = true;
        dev->autoUnlockUnits = true;
        dev->allowFreeTowerBuild = true;
        dev->allowFreeTurretBuild = true;
        dev->showTutorial = true;
        dev->bonusGold = 500;
        dev->worldSoundEffect = worldTpl;
        dev->UISoundEffect = uiTpl;
        world_->EndSceneBuild();
        return dev;
    }
};

TEST_F(DevGameSettingsTest, AMatchStartedWithoutTheMenuTakesTheSceneRulesAndDifficulty) {
    DevGameSettings* dev = AddDevSettings();
    GameSettings* settings = GameSettings::Instance();
    EXPECT_TRUE(settings->allowFreeAgeUp);
    EXPECT_TRUE(settings->allowFreeSpellCast);
    EXPECT_TRUE(settings->allowNoCDSpellCast);
    EXPECT_TRUE(settings->autoUnlockUnits);
    EXPECT_TRUE(settings->allowFreeTowerBuild);
    EXPECT_TRUE(settings->allowFreeTurretBuild);
    EXPECT_TRUE(settings->showTutorial);
    EXPECT_EQ(settings->bonusGold, 500);
    EXPECT_FALSE(settings->settingsSet); // the scene's rules are not the menu's
    EXPECT_EQ(GlobalVariables::GameDifficulty(), GlobalVariables::Difficulty::Hard);
    EXPECT_FLOAT_EQ(GlobalVariables::GameDifficultyBonus(), 1.55f);
    // Checked first because the captured pointers start as null: if both sides were null, the
    // comparison below would pass with nothing handed over.
    ASSERT_NE(dev->worldSoundEffect.Get(), nullptr);
    EXPECT_EQ(handedWorld, dev->worldSoundEffect.Get());
    EXPECT_EQ(handedUi, dev->UISoundEffect.Get());
}

TEST_F(DevGameSettingsTest, AfterTheMenuSetTheRulesOnlyTheSoundTemplatesAreHandedOver) {
    // Has to come before the scene is built, since the rules must already be marked as chosen when
    // the developer settings take effect.
    GameSettings::Instance()->NormalMode();
    DevGameSettings* dev = AddDevSettings();
    GameSettings* settings = GameSettings::Instance();
    EXPECT_FALSE(settings->allowFreeAgeUp);
    EXPECT_FALSE(settings->autoUnlockUnits);
    EXPECT_FALSE(settings->showTutorial);
    EXPECT_EQ(settings->bonusGold, 0);
    // The scene asked for Hard, 500 bonus gold and the tutorial; none of it arrives, the
    // difficulty included.
    EXPECT_EQ(GlobalVariables::GameDifficulty(), GlobalVariables::Difficulty::Easy);
    ASSERT_NE(dev->worldSoundEffect.Get(), nullptr);
    EXPECT_EQ(handedWorld, dev->worldSoundEffect.Get());
    EXPECT_EQ(handedUi, dev->UISoundEffect.Get());
}

} // namespace
} // namespace tf::game
