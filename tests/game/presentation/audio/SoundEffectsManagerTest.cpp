// SoundEffectsManager: sound players from the two templates, pitch by world speed, the sound-effects
// setting, missing clips and random picks; MainCameraSetup and the master volume for music.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "../PresentationTestState.h"
#include "engine/audiocomp/AudioListener.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/audiocomp/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "game/presentation/audio/MainCameraSetup.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {
namespace {

namespace fs = std::filesystem;
using WorldSpeed = GlobalVariables::WorldSpeed;

// A quarter-second clip of silence under a given name.
AudioClipRef MakeClip(const std::string& name, double seconds = 0.25) {
    const int frames = static_cast<int>(seconds * AudioClip::kDefaultSampleRate);
    return AudioClipRef(std::make_shared<const AudioClip>(
        name, 1, AudioClip::kDefaultSampleRate, std::vector<float>(static_cast<size_t>(frames), 0.0f)));
}

// Each test gets its own World with an AudioSystem, a tagged main camera and the two player
// templates. The templates' volumes differ (0.8 interface, 0.6 battlefield), so a player's volume
// tells which template it was made from. World speed and listener volume are static and outlive a
// test, so they are put back afterwards.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tf_sound_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        testing::ResetGameState((dir_ / "store.db").string());
        world_ = std::make_unique<World>(11);
        world_->MakeCurrent();
        audio_ = std::make_unique<AudioSystem>(*world_, true);

        camera_ = world_->CreateObject("Main Camera");
        camera_->tag = "MainCamera";
        camera_->AddComponent<Camera>();
        // Away from the origin, so that hanging on the camera and standing in the scene are
        // different places: local {0, 0, 1} under this unrotated camera is {40, 0, -9} in the
        // world.
        camera_->transform().SetPosition({40, 0, -10});

        uiTemplate_ = world_->CreateTemplate("UISoundPlayer");
        uiTemplate_->transform().SetLocalPosition({0, 0, 1});
        uiTemplate_->AddComponent<AudioSource>()->volume = 0.8f;
        worldTemplate_ = world_->CreateTemplate("WorldSoundPlayer");
        worldTemplate_->AddComponent<AudioSource>()->volume = 0.6f;

        sounds_ = SoundEffectsManager::Instance();
        // Battlefield template first, interface template second. Both are plain GameObject
        // pointers, so the compiler does not notice a swap; the volume checks would.
        sounds_->SetSoundTemplates(worldTemplate_, uiTemplate_);
        // Last step, so that a test which counts log lines sees none from the set-up.
        Log::Clear();
    }
    void TearDown() override {
        // The audio system goes before the world it was built on, and the store is closed before
        // the folder holding its file is deleted. The singletons are reset once the world is gone.
        audio_.reset();
        world_.reset();
        SaveManager::CloseStore();
        fs::remove_all(dir_);
        ResetSingletons();
        GlobalVariables::ResetToProcessStart();
        // The volume tests leave 0.65 or 1.4 behind; later tests must start from 1.
        AudioListener::SetVolume(1.0f);
    }
    static void ResetSingletons() {
        Singleton<GameSettings>::ResetForNewWorld();
        Singleton<SaveManager>::ResetForNewWorld();
        Singleton<SoundEffectsManager>::ResetForNewWorld();
    }
    // Every live sound player (objects made from either template).
    std::vector<AudioSource*> Players() const {
        // Goes by name: both template names contain "SoundPlayer" and players made from them keep
        // it, while the match camera's own music source does not match. The templates themselves
        // are not in the result, so a test can expect an empty list when nothing has played.
        std::vector<AudioSource*> out;
        for (AudioSource* s : world_->FindObjectsOfType<AudioSource>())
            if (s->gameObject().name.find("SoundPlayer") != std::string::npos) out.push_back(s);
        return out;
    }
    AudioSource* OnlyPlayer() const {
        auto players = Players();
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one. A caller still gets null when there is no player.
        EXPECT_EQ(players.size(), 1u);
        return players.empty() ? nullptr : players.front();
    }
    void RunSeconds(double seconds) {
        // One step is a sixtieth of a second. Adding 0.5 rounds to the nearest step, so a product
        // a hair under a whole number does not lose a frame: 0.4 s gives 24 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            world_->Step();
    }

    fs::path dir_;
    std::unique_ptr<World> world_;
    std::unique_ptr<AudioSystem> audio_;
    GameObject* camera_ = nullptr;
    GameObject* uiTemplate_ = nullptr;
    GameObject* worldTemplate_ = nullptr;
    SoundEffectsManager* sounds_ = nullptr;
};

// At each speed, plays the clip through each form in turn and checks the pitch on the source and
// on its voice in the device. The end-game sound follows at the same speed and must stay at 1.
TEST_F(SoundTest, EveryEffectPlaysAtTheWorldSpeedExceptTheEndGameSound) {
    const AudioClipRef clip = MakeClip("click");
    struct Case {
        WorldSpeed speed;
        float pitch;
    };
    for (Case c :
         {Case{WorldSpeed::Normal, 1.0f}, Case{WorldSpeed::Fast, 1.5f}, Case{WorldSpeed::Fastest, 2.0f}}) {
        SCOPED_TRACE(EnumName(c.speed));
        GlobalVariables::SetWorldSpeed(c.speed);
        const std::vector<std::function<void()>> forms = {
            [&] { sounds_->PlayUISound(clip); },
            [&] { sounds_->PlayUISound(clip, 0.5f); },
            [&] { sounds_->PlayUISound(clip, 0.5f, true); },
            [&] { sounds_->PlayUISound(std::vector<AudioClipRef>{clip}); },
            [&] { sounds_->PlayUISound(std::vector<AudioClipRef>{clip}, 0.5f); },
            [&] {
                sounds_->PlayWorldSound(clip, Vec3{3, 1, 0});
            },
            [&] {
                sounds_->PlayWorldSound(clip, Vec3{3, 1, 0}, 0.5f);
            },
            [&] {
                sounds_->PlayAndReturnWorldSound(clip, Vec3{3, 1, 0});
            },
        };
        for (size_t i = 0; i < forms.size(); ++i) {
            SCOPED_TRACE(i);
            forms[i]();
            AudioSource* player = OnlyPlayer();
            ASSERT_NE(player, nullptr);
            EXPECT_FLOAT_EQ(player->pitch, c.pitch);
            EXPECT_FLOAT_EQ(audio_->device().Params(player->Voice()).pitch, c.pitch); // reaches the mixer
            EXPECT_TRUE(player->IsPlaying());
            // Without this the next form would find two players and OnlyPlayer would fail. It has
            // to be immediate, as no step runs between the forms.
            world_->DestroyImmediate(&player->gameObject());
        }
        sounds_->PlayEndGameSound(clip);
        AudioSource* endGame = OnlyPlayer();
        ASSERT_NE(endGame, nullptr);
        EXPECT_FLOAT_EQ(endGame->pitch, 1.0f);
        world_->DestroyImmediate(&endGame->gameObject());
    }
}

TEST_F(SoundTest, InterfaceSoundsHangOnTheCameraAndBattlefieldSoundsStandAtTheirPosition) {
    const AudioClipRef clip = MakeClip("thud");
    sounds_->PlayUISound(clip);
    AudioSource* ui = OnlyPlayer();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->transform().parent(), &camera_->transform());
    EXPECT_EQ(ui->transform().localPosition(), (Vec3{0, 0, 1}));
    EXPECT_FLOAT_EQ(ui->volume, 0.8f); // the template's volume
    world_->DestroyImmediate(&ui->gameObject());

    GameObject* placed = sounds_->PlayAndReturnWorldSound(clip, Vec3{12, -3, 0});
    ASSERT_NE(placed, nullptr);
    AudioSource* battlefield = placed->GetComponent<AudioSource>();
    EXPECT_EQ(placed->transform().parent(), nullptr);
    EXPECT_EQ(placed->transform().position(), (Vec3{12, -3, 0}));
    EXPECT_FLOAT_EQ(battlefield->volume, 0.6f);
    EXPECT_EQ(battlefield->clip, clip);
    world_->DestroyImmediate(placed);

    // A given volume replaces the template's and is not multiplied with it: 0.25, not 0.25 x 0.6 =
    // 0.15.
    sounds_->PlayWorldSound(clip, Vec3{1, 2, 0}, 0.25f);
    EXPECT_FLOAT_EQ(OnlyPlayer()->volume, 0.25f);
}

// The rules never call the sound effects: they raise cues (SoundCues), and every cue plays as the matching
// direct call would: where it is heard, its volume, its pitch, and the battlefield player handed back.
TEST_F(SoundTest, TheRulesCuesPlayAsTheMatchingCalls) {
    const AudioClipRef clip = MakeClip("cue");
    // At Fast the usual pitch is 1.5, so the end-game cue's 1 stands out; at Normal both would be
    // 1.
    GlobalVariables::SetWorldSpeed(WorldSpeed::Fast);
    struct Case {
        const char* name;
        std::function<GameObject*()> raise;
        bool onCamera;
        float volume;
        float pitch;
    };
    const std::vector<Case> cases = {
        {"interface",
         [&] {
             SoundCues::PlayUISound(clip);
             return nullptr;
         },
         true, 0.8f, 1.5f},
        {"interface at a volume",
         [&] {
             SoundCues::PlayUISound(clip, 0.3f);
             return nullptr;
         },
         true, 0.3f, 1.5f},
        {"battlefield",
         [&] {
             return SoundCues::PlayAndReturnWorldSound(clip, Vec3{7, 1, 0});
         },
         false, 0.6f, 1.5f},
        {"battlefield at a volume",
         [&] {
             SoundCues::PlayWorldSound(clip, Vec3{7, 1, 0}, 0.2f);
             return nullptr;
         },
         false, 0.2f, 1.5f},
        {"end of the game",
         [&] {
             SoundCues::PlayEndGameSound(clip);
             return nullptr;
         },
         true, 0.8f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* handed = c.raise();
        AudioSource* player = OnlyPlayer();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->transform().parent() == &camera_->transform(), c.onCamera);
        if (!c.onCamera) EXPECT_EQ(player->transform().position(), (Vec3{7, 1, 0}));
        // The case's name switches this check on: rename the case and this string must follow.
        if (std::string(c.name) == "battlefield") EXPECT_EQ(handed, &player->gameObject());
        EXPECT_FLOAT_EQ(player->volume, c.volume);
        EXPECT_FLOAT_EQ(player->pitch, c.pitch);
        EXPECT_EQ(player->clip, clip);
        world_->DestroyImmediate(&player->gameObject());
    }
    // Templates handed over by a scene reach the sound effects too.
    SoundCues::DidHandOverSoundTemplates().Raise(nullptr, nullptr);
    EXPECT_EQ(sounds_->worldSoundEffect.Get(), nullptr);
    EXPECT_EQ(sounds_->UISoundEffect.Get(), nullptr);
}

TEST_F(SoundTest, SoundPlayersAreRemovedOnceTheirClipHasRun) {
    sounds_->PlayUISound(MakeClip("long", 0.5));
    AudioSource* player = OnlyPlayer();
    ASSERT_NE(player, nullptr);
    // A Ref reads as false once its object is destroyed; the raw pointer would dangle.
    Ref<GameObject> handle(&player->gameObject());
    RunSeconds(0.4);
    EXPECT_TRUE(handle);
    // The 24 steps so far lie short of the 0.5 s clip; these 12 bring it to 0.6 s, past its end.
    RunSeconds(0.2);
    EXPECT_FALSE(handle);
    // At double speed the game clock runs the clip's length in half the time.
    GlobalVariables::SetWorldSpeed(WorldSpeed::Fastest);
    // 0.3 s of steps at scale 2 is 0.6 s of game time, beyond the 0.5 s clip; at scale 1 the
    // player would still be there.
    Time::SetTimeScale(2.0f);
    sounds_->PlayUISound(MakeClip("long", 0.5));
    Ref<GameObject> fast(&OnlyPlayer()->gameObject());
    RunSeconds(0.3);
    EXPECT_FALSE(fast);
    Time::SetTimeScale(1.0f);
}

// With the setting off, the eight calls of the first block make no player. PlayUISound with true
// as its third argument is the form that ignores the setting.
TEST_F(SoundTest, WithSoundEffectsOffOnlyTheConstantFormPlays) {
    GameSettings::Instance()->SetPlaySoundEffects(false);
    const AudioClipRef clip = MakeClip("click");
    sounds_->PlayUISound(clip);
    sounds_->PlayUISound(clip, 0.5f);
    sounds_->PlayUISound(std::vector<AudioClipRef>{clip});
    sounds_->PlayUISound(std::vector<AudioClipRef>{clip}, 0.5f);
    sounds_->PlayWorldSound(clip, Vec3{});
    sounds_->PlayWorldSound(clip, Vec3{}, 0.5f);
    EXPECT_EQ(sounds_->PlayAndReturnWorldSound(clip, Vec3{}), nullptr);
    sounds_->PlayEndGameSound(clip);
    EXPECT_TRUE(Players().empty());

    sounds_->PlayUISound(clip, 0.7f, true);
    AudioSource* click = OnlyPlayer();
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->volume, 0.7f);
}

TEST_F(SoundTest, AMissingClipPlaysNothingAndLogsOncePerCall) {
    sounds_->PlayUISound(AudioClipRef{});
    sounds_->PlayWorldSound(AudioClipRef{}, Vec3{});
    sounds_->PlayUISound(AudioClipRef{}, 1.0f, true);
    EXPECT_TRUE(Players().empty());
    int errors = 0;
    // Counted by the exact text, so a change to the message in the manager has to be made here
    // too.
    for (const LogLine& line : Log::Lines())
        errors += line.text == "Audio clip that was trying to be played was null" ? 1 : 0;
    EXPECT_EQ(errors, 3);
    // An empty list plays nothing and says nothing.
    Log::Clear();
    // An empty list has nothing to pick from, so it must be turned away before a clip is looked
    // up; it is not treated as a missing clip.
    sounds_->PlayUISound(std::vector<AudioClipRef>{});
    EXPECT_TRUE(Players().empty());
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 0);
}

TEST_F(SoundTest, AClipIsPickedFromAListUniformly) {
    const std::vector<AudioClipRef> clips = {MakeClip("a"), MakeClip("b"), MakeClip("c")};
    std::map<std::string, int> picks;
    // 3000 draws over three clips should give about 1000 each, with a standard deviation of
    // sqrt(3000 x 1/3 x 2/3), about 26.
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        sounds_->PlayUISound(clips);
        AudioSource* player = OnlyPlayer();
        ASSERT_NE(player, nullptr);
        picks[player->clip.name] += 1;
        world_->DestroyImmediate(&player->gameObject());
    }
    // A clip that never came up would have no entry and the loop below would pass over it, so the
    // number of entries is checked first.
    ASSERT_EQ(picks.size(), 3u);
    for (auto& [name, n] : picks)
        EXPECT_NEAR(n, draws / 3, 120) << name; // about 4 standard deviations
}

// Which clip of a list plays is only heard: picking it (a menu click, with the setting on or off) leaves the
// match's generator where it was, so it cannot change the battle.
TEST_F(SoundTest, PickingAClipLeavesTheMatchsNumbersAlone) {
    const std::vector<AudioClipRef> clips = {MakeClip("a"), MakeClip("b"), MakeClip("c")};
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound effects on" : "sound effects off");
        GameSettings::Instance()->SetPlaySoundEffects(soundOn);
        // Players from the first pass are still alive in the second, as no step runs and nothing
        // destroys them. The test therefore counts the increase: 10 - 0, then 10 - 10.
        const size_t playing = Players().size();
        // A copy, not a reference: it keeps the state from before the picks and can then be drawn
        // from side by side with the world's generator. If a pick had used the world's generator,
        // the two sequences would differ.
        Random match = world_->random();
        for (int i = 0; i < 5; ++i) {
            sounds_->PlayUISound(clips);
            sounds_->PlayUISound(clips, 0.5f);
        }
        EXPECT_EQ(Players().size() - playing, soundOn ? 10u : 0u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(world_->random().NextU32(), match.NextU32()) << i;
    }
}

TEST_F(SoundTest, TheManagerSurvivesSceneLoads) {
    world_->UnloadScene();
    EXPECT_EQ(SoundEffectsManager::Instance(), sounds_);
}

TEST_F(SoundTest, MasterVolumeFollowsTheMusicSetting) {
    // A static call that acts at once: listener and device both show the new volume with no step
    // in between. 1.4 lies above 1 and is passed on without being cut.
    SoundEffectsManager::ApplyMasterVolumeFor(true);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.4f);
    EXPECT_FLOAT_EQ(audio_->device().MasterVolume(), 1.4f);
    SoundEffectsManager::ApplyMasterVolumeFor(false);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.65f);
    EXPECT_FLOAT_EQ(audio_->device().MasterVolume(), 0.65f);
}

TEST_F(SoundTest, TheMatchCameraKeepsTheScreenAwakeAndPlaysTheGeneralsThemeInAGeneralsMatch) {
    struct Case {
        GlobalVariables::AIOpponent opponent;
        bool generalsTheme;
    };
    for (Case c : {Case{GlobalVariables::AIOpponent::Default, false},
                   Case{GlobalVariables::AIOpponent::Rasputin, true}}) {
        SCOPED_TRACE(EnumName(c.opponent));
        // Screen and volume both start from something other than what is expected, so that true
        // and 1.4 further down must come from the camera's set-up.
        Application::SetKeepScreenAwake(false);
        AudioListener::SetVolume(0.65f);
        GlobalVariables::SetGeneralsMode(c.generalsTheme, c.opponent);
        const AudioClipRef sceneMusic = MakeClip("scene_music", 2.0);
        const AudioClipRef theme = MakeClip("glorious", 2.0);

        // Clip, flags and references are filled in between the two scene-build calls, so they are
        // in place before the scene starts up. The screen and volume checks follow directly after
        // EndSceneBuild, without a step.
        world_->BeginSceneBuild();
        GameObject* cam = world_->CreateObject("Match Camera");
        auto* music = cam->AddComponent<AudioSource>();
        music->clip = sceneMusic;
        music->loop = true;
        music->playOnAwake = true;
        auto* setup = cam->AddComponent<MainCameraSetup>();
        setup->backgroundMusic = music;
        setup->glorious3 = theme;
        world_->EndSceneBuild();
        EXPECT_TRUE(Application::KeepScreenAwake());
        EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.4f);

        world_->Step(); // start
        EXPECT_EQ(music->clip, c.generalsTheme ? theme : sceneMusic);
        EXPECT_TRUE(music->IsPlaying());
        world_->DestroyImmediate(cam);
    }
}

} // namespace
} // namespace tf::game
