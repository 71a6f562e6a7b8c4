// The match controller and the music setting: at creation the master volume follows the setting (1.4 with
// music, 0.65 without), at start the music player is muted exactly when music is off, and the settings' toggle
// mutes and unmutes it with its log line.
#include "MatchFixture.h"
#include "engine/audiocomp/AudioListener.h"
#include "engine/audiocomp/AudioSource.h"
#include "game/rules/core/GameManager.h"

namespace tf::game::testing {
namespace {

class MatchMusic : public MatchFixture {
protected:
    // A controller with its own music source (found on its object, as in the match scene without a link).
    GameManager* MakeController() {
        world->BeginSceneBuild();
        GameObject* o = world->CreateObject("GameManager");
        music = o->AddComponent<AudioSource>();
        GameManager* gm = o->AddComponent<GameManager>();
        world->EndSceneBuild();
        return gm;
    }
    AudioSource* music = nullptr;
};

TEST_F(MatchMusic, MasterVolumeAndMuteFollowTheSettingAtCreationAndStart) {
    struct Case {
        bool musicOn;
        float volume;
    };
    for (Case c : {Case{true, 1.4f}, Case{false, 0.65f}}) {
        SCOPED_TRACE(c.musicOn);
        settings->playBackgroundMusic = c.musicOn;
        AudioListener::SetVolume(1.0f);
        GameManager* gm = MakeController();
        EXPECT_FLOAT_EQ(AudioListener::Volume(), c.volume);
        EXPECT_EQ(gm->ourAudioSource.Get(), music);
        Step();
        EXPECT_EQ(music->mute, !c.musicOn);
        world->Destroy(&gm->gameObject());
        Step();
    }
}

TEST_F(MatchMusic, TheMusicToggleMutesAndUnmutesThePlayer) {
    settings->playBackgroundMusic = true;
    MakeController();
    Step();
    ASSERT_FALSE(music->mute);
    Log::Clear();
    settings->SetPlayBackgroundMusic(false);
    EXPECT_TRUE(music->mute);
    settings->SetPlayBackgroundMusic(true);
    EXPECT_FALSE(music->mute);
    std::vector<std::string> said;
    for (const auto& line : Log::Lines())
        if (line.text.rfind("change our audio: ", 0) == 0) said.push_back(line.text);
    EXPECT_EQ(said, (std::vector<std::string>{"change our audio: False", "change our audio: True"}));
}

} // namespace
} // namespace tf::game::testing
