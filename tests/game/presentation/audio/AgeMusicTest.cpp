// AgeMusic: the match music follows the player's age in a standard match, keeps the generals' theme in a
// generals match, and the music setting mutes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "../PresentationTestState.h"
#include "engine/audiocomp/AudioClipLibrary.h"
#include "engine/audiocomp/AudioListener.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/audiocomp/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/presentation/audio/AgeMusic.h"
#include "game/presentation/audio/MainCameraSetup.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {
namespace {

namespace fs = std::filesystem;

// A silent clip of a given name, registered in the default library so names in the table resolve.
void AddClip(const std::string& name) {
    // Two seconds of stereo: the sample vector holds two floats for each frame.
    const int frames = AudioClip::kDefaultSampleRate * 2;
    AudioClipLibrary::Default().Add(std::make_shared<const AudioClip>(
        name, 2, AudioClip::kDefaultSampleRate, std::vector<float>(static_cast<size_t>(frames) * 2, 0.0f)));
}

// Runs AgeMusic in a small scene with a real World and AudioSystem. Tests build the scene, raise
// the team's age announcements through Evolve and then read which clip the music source holds. The
// clip library is shared by the whole process, so a clip added by one test stays for the next.
class AgeMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("tf_agemusic_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(::getpid()));
        // A folder left by an earlier run that had the same process id would bring its old store
        // along.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Also resets the SoundEffectsManager, through the hook that PresentationTestState.h
        // registers. It must precede the World's creation.
        testing::ResetGameState((dir_ / "store.db").string());
        for (const char* name : {"test_stone", "test_steel", "test_generals"})
            AddClip(name);
        world_ = std::make_unique<World>(5);
        world_->MakeCurrent();
        audio_ = std::make_unique<AudioSystem>(*world_, true);
    }
    void TearDown() override {
        // A fetcher set by a test captures that test's locals by reference. If an assertion ends
        // the test early, it would stay in the shared library pointing at dead variables, so it is
        // cleared here as well.
        AudioClipLibrary::Default().SetFetcher(nullptr);
        // The audio system was built on a reference to the World and so has to go before it.
        audio_.reset();
        world_.reset();
        SaveManager::CloseStore();
        fs::remove_all(dir_);
        ResetSingletons();
        GlobalVariables::ResetToProcessStart();
        AudioListener::SetVolume(1.0f);
    }
    static void ResetSingletons() {
        Singleton<GameSettings>::ResetForNewWorld();
        Singleton<SaveManager>::ResetForNewWorld();
        Singleton<SoundEffectsManager>::ResetForNewWorld();
    }

    // The match's music player as the scene builds it: ages 1-2 share a piece, age 3 has its own, and the
    // last piece serves the ages past the table.
    void BuildScene() {
        world_->BeginSceneBuild();
        GameObject* side = world_->CreateObject("PlayerTeam");
        ages_ = side->AddComponent<AgeManager>();
        team_ = side->AddComponent<Team>();
        team_->ageManager = ages_;
        GameObject* holder = world_->CreateObject("Music");
        music_ = holder->AddComponent<AudioSource>();
        music_->loop = true;
        auto* setup = holder->AddComponent<MainCameraSetup>();
        setup->backgroundMusic = music_;
        auto* table = holder->AddComponent<AgeMusic>();
        table->music = music_;
        table->player = team_;
        table->cameraSetup = setup;
        // The index is the age minus one: entries 0 and 1 serve ages 1 and 2, entry 2 serves age
        // 3, and age 6 (index 5) falls back to entry 2.
        table->agePieces = {"test_stone", "test_stone", "test_steel"};
        table->generalsPiece = "test_generals";
        world_->EndSceneBuild();
        world_->Step(); // start
    }
    // The player's age becomes `age` (from 1) and the team announces the attempt's result.
    void Evolve(int age, UpgradeAgeResult result = UpgradeAgeResult::SuccessfullyUpgraded) {
        // Sets the age and raises the announcement by hand, bypassing the team's own upgrade path,
        // so no experience is needed and any result can be paired with any age. The step
        // afterwards gives the music a frame to react.
        ages_->currentAge = age - 1;
        team_->didAttemptUpgradeAgeDelegate.Raise(result, team_);
        world_->Step();
    }

    fs::path dir_;
    std::unique_ptr<World> world_;
    std::unique_ptr<AudioSystem> audio_;
    // The World owns these objects. The pointers are set by BuildScene and are valid only until
    // the scene is unloaded or the World is reset.
    AgeManager* ages_ = nullptr;
    Team* team_ = nullptr;
    AudioSource* music_ = nullptr;
};

TEST_F(AgeMusicTest, TheStandardMatchPlaysThePieceOfThePlayersAgeAndChangesOnEvolution) {
    BuildScene();
    EXPECT_EQ(music_->clip.name, "test_stone");
    EXPECT_TRUE(music_->IsPlaying());
    EXPECT_TRUE(music_->loop);
    // The voice identifies the running playback. An unchanged number after the evolution shows
    // that the piece was not restarted, which the clip name alone could not tell.
    const int firstVoice = music_->Voice();

    Evolve(2); // the same piece plays on, not restarted
    EXPECT_EQ(music_->clip.name, "test_stone");
    EXPECT_EQ(music_->Voice(), firstVoice);

    Evolve(3);
    EXPECT_EQ(music_->clip.name, "test_steel");
    EXPECT_TRUE(music_->IsPlaying());

    // Evolve sets the age to 1 even for this refused attempt, so code that ignored the result
    // would switch back to test_stone and fail the next check.
    Evolve(1, UpgradeAgeResult::InsufficientExperience); // a refused evolution changes nothing
    EXPECT_EQ(music_->clip.name, "test_steel");

    Evolve(6); // past the table: the last piece
    EXPECT_EQ(music_->clip.name, "test_steel");
    EXPECT_TRUE(music_->IsPlaying());
}

TEST_F(AgeMusicTest, AGeneralsMatchKeepsTheGeneralsThemeThroughEvolutions) {
    // The mode has to be set before the scene is built, because the opening piece is chosen when
    // the scene starts.
    GlobalVariables::SetGeneralsMode(true, GlobalVariables::AIOpponent::Hannibal);
    BuildScene();
    EXPECT_EQ(music_->clip.name, "test_generals");
    EXPECT_TRUE(music_->IsPlaying());
    // Age 3 has a different piece in the table, so following the age here would be noticed.
    Evolve(3);
    EXPECT_EQ(music_->clip.name, "test_generals");
}

TEST_F(AgeMusicTest, TheMusicSettingMutesAndUnmutesThePlayer) {
    // Switched off before the scene exists, this checks that the setting is read at start. The
    // later switches check that a change reaches the running source at once, without a World step.
    GameSettings::Instance()->SetPlayBackgroundMusic(false);
    BuildScene();
    EXPECT_TRUE(music_->mute);
    EXPECT_TRUE(music_->IsPlaying()); // silent but running, so it resumes in step
    GameSettings::Instance()->SetPlayBackgroundMusic(true);
    EXPECT_FALSE(music_->mute);
    GameSettings::Instance()->SetPlayBackgroundMusic(false);
    EXPECT_TRUE(music_->mute);
}

TEST_F(AgeMusicTest, AMissingPieceLogsAnErrorAndLeavesTheMusicSilent) {
    world_->BeginSceneBuild();
    GameObject* side = world_->CreateObject("PlayerTeam");
    auto* ages = side->AddComponent<AgeManager>();
    auto* team = side->AddComponent<Team>();
    team->ageManager = ages;
    GameObject* holder = world_->CreateObject("Music");
    auto* music = holder->AddComponent<AudioSource>();
    auto* table = holder->AddComponent<AgeMusic>();
    table->music = music;
    table->player = team;
    table->agePieces = {"no_such_piece"};
    world_->EndSceneBuild();
    // Drops what building the scene logged, so a matching line must come from the step that starts
    // the music.
    Log::Clear();
    world_->Step();
    EXPECT_FALSE(music->IsPlaying());
    bool logged = false;
    for (const auto& line : Log::Lines())
        logged = logged || line.text.find("no_such_piece") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(AgeMusicTest, APieceStillOnItsWayStartsWhenItArrivesOrTheOldOnePlaysOn) {
    struct Case {
        const char* name;
        bool arrives; // else the fetch fails
    } cases[] = {{"the piece arrives", true}, {"the fetch fails", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClipLibrary& library = AudioClipLibrary::Default();
        // Each case needs its own name, since a clip that arrived in the first case stays in the
        // shared library and would be found at once in the second.
        const std::string late = std::string("test_late_") + (c.arrives ? "a" : "b");
        std::vector<std::pair<std::string, std::string>> asked;
        const std::string folder = library.MusicFolder();
        library.SetMusicFolder((dir_ / "music").string());
        // The fetcher only records the request. The piece stays on its way until the test delivers
        // it or reports a failure.
        library.SetFetcher(
            [&](const std::string& file, const std::string& path) { asked.emplace_back(file, path); });
        BuildScene();
        // Replaced after the start, so the opening piece is already playing and only age 3 leads
        // to the late one.
        world_->FindObjectOfType<AgeMusic>()->agePieces = {"test_stone", "test_stone", late};
        Evolve(3);
        for (int i = 0; i < 5; ++i)
            world_->Step();
        // Six frames have passed, one in Evolve and five in the loop. This is an ASSERT because
        // the next lines read asked[0].
        ASSERT_EQ(asked.size(), 1u) << "one fetch, however many frames wait";
        EXPECT_EQ(asked[0].first, late + ".ogg");
        EXPECT_EQ(asked[0].second, (dir_ / "music" / (late + ".ogg")).string());
        EXPECT_EQ(music_->clip.name, "test_stone") << "the current piece plays on meanwhile";
        EXPECT_TRUE(music_->IsPlaying());
        Log::Clear();
        if (c.arrives)
            AddClip(late);
        else
            library.FetchFailed(late);
        world_->Step();
        EXPECT_EQ(music_->clip.name, c.arrives ? late : "test_stone");
        EXPECT_TRUE(music_->IsPlaying());
        bool logged = false;
        for (const auto& line : Log::Lines())
            logged = logged || (line.level == LogLevel::Error && line.text.find(late) != std::string::npos);
        EXPECT_EQ(logged, !c.arrives) << "a failed fetch is reported like a missing piece";
        // TearDown clears the fetcher but not the folder, so the shared library gets its old
        // folder back here.
        library.SetMusicFolder(folder);
        library.SetFetcher(nullptr);
        // The next case builds its scene in the same World. Without unloading, FindObjectOfType
        // could return this case's AgeMusic.
        world_->UnloadScene();
    }
}

} // namespace
} // namespace tf::game
