// Audio components over the mixer: clips by name, sources, one-shots, the master volume, headless timing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "engine/audiocomp/AudioClipLibrary.h"
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/audiocomp/AudioListener.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/audiocomp/AudioSystem.h"
#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/World.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Makes a mono clip whose samples are all 0.1. The cast drops any fraction of a frame.
std::shared_ptr<const AudioClip> Silence(const std::string& name, double seconds) {
    const int frames = static_cast<int>(seconds * AudioClip::kDefaultSampleRate);
    return std::make_shared<const AudioClip>(name, 1, AudioClip::kDefaultSampleRate,
                                             std::vector<float>(static_cast<size_t>(frames), 0.1f));
}

// Gives each test its own world, audio system and one speaker, with time that moves only when a
// test steps the world.
class AudioComponents : public ::testing::Test {
protected:
    void SetUp() override {
        // PlayClipAtPoint is called without a world, so the world under test has to be the current
        // one.
        world_.MakeCurrent();
        source_ = world_.CreateObject("Speaker")->AddComponent<AudioSource>();
    }
    // The master volume is static and outlives the fixture, so a test that changes it would
    // otherwise affect the next one in the same process.
    void TearDown() override { AudioListener::SetVolume(1.0f); }
    void RunSeconds(double s) {
        // Counts 60 steps to a second. Adding 0.5 rounds to the nearest step, so a product that
        // lands just under a whole number does not lose one.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i)
            world_.Step();
    }
    // Members are destroyed in reverse order, so the audio system, which is built on the world,
    // goes before it.
    World world_{3};
    AudioSystem audio_{world_, true};
    // Points at a component that belongs to an object in the world, and must not be used once that
    // object is destroyed.
    AudioSource* source_ = nullptr;
};

TEST_F(AudioComponents, AOneShotSourceStopsWhenItsClipEndsHeadless) {
    source_->clip = Silence("beep", 0.5);
    source_->Play();
    EXPECT_TRUE(source_->IsPlaying());
    // 24 steps bring the clip to 0.4 s of its 0.5 s, and 12 more take it past the end.
    RunSeconds(0.4);
    EXPECT_TRUE(source_->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioComponents, PitchShortensThePlayAndLoopsPlayUntilStopped) {
    source_->clip = Silence("beep", 0.5);
    // At double pitch the 0.5 s clip is over after 0.25 s, before the 0.3 s run here ends.
    source_->pitch = 2.0f;
    source_->Play();
    RunSeconds(0.3);
    EXPECT_FALSE(source_->IsPlaying());

    source_->pitch = 1.0f;
    source_->loop = true;
    source_->Play();
    // Three times the length of the clip, so a source that ignored loop would have stopped long
    // before.
    RunSeconds(1.5);
    EXPECT_TRUE(source_->IsPlaying());
    source_->Stop();
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioComponents, ChangesReachThePlayingVoice) {
    source_->clip = Silence("hum", 1.0);
    source_->Play();
    source_->SetVolume(0.3f);
    source_->SetPitch(1.5f);
    source_->SetMute(true);
    // Reads the settings back from the device by voice, which shows that the setters reached the
    // voice already playing and not just the component's fields.
    const VoiceParams p = audio_.device().Params(source_->Voice());
    EXPECT_FLOAT_EQ(p.volume, 0.3f);
    EXPECT_FLOAT_EQ(p.pitch, 1.5f);
    EXPECT_TRUE(p.mute);
    // A muted voice keeps time.
    RunSeconds(0.5);
    // Time is the position in the clip, not the time elapsed: 0.5 s at pitch 1.5 is 0.75 s, still
    // inside the 1 s clip.
    EXPECT_NEAR(source_->Time(), 0.75, 0.05);
}

TEST_F(AudioComponents, DisablingOrDestroyingASourceStopsAllItPlays) {
    source_->clip = Silence("hum", 2.0);
    source_->Play();
    source_->PlayOneShot(Silence("blip", 2.0));
    // The one-shot gets a voice of its own next to the main clip, so stopping the source has to
    // end both.
    EXPECT_EQ(audio_.device().ActiveVoices(), 2);
    source_->SetEnabled(false);
    EXPECT_EQ(audio_.device().ActiveVoices(), 0);
    source_->SetEnabled(true);
    source_->Play();
    source_->PlayOneShot(Silence("blip", 2.0));
    // source_ dangles from here on, so the last check asks only the device.
    world_.DestroyImmediate(&source_->gameObject());
    EXPECT_EQ(audio_.device().ActiveVoices(), 0);
}

TEST_F(AudioComponents, PlayClipAtPointRemovesItsObjectAfterTheClip) {
    // Ref turns false once its object is destroyed, which lets the test see the holder vanish. A
    // plain pointer could not be checked after that.
    Ref<GameObject> holder(AudioSource::PlayClipAtPoint(Silence("boom", 0.5), Vec3{4, 2, 0}, 0.5f));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->transform().position(), (Vec3{4, 2, 0}));
    EXPECT_TRUE(holder->GetComponent<AudioSource>()->IsPlaying());
    RunSeconds(0.6);
    EXPECT_FALSE(holder);
    // With no clip to play, the call returns null instead of an object.
    EXPECT_EQ(AudioSource::PlayClipAtPoint(AudioClipRef{}, Vec3{}), nullptr);
}

TEST_F(AudioComponents, MasterVolumeMayExceedOneAndReachesEveryDevice) {
    World other(4);
    AudioSystem otherAudio(other, true);
    AudioListener::SetVolume(1.4f);
    EXPECT_FLOAT_EQ(audio_.device().MasterVolume(), 1.4f);
    EXPECT_FLOAT_EQ(otherAudio.device().MasterVolume(), 1.4f);
    // Negative volumes are clamped to 0, while 1.4 above passed through unchanged.
    AudioListener::SetVolume(-2.0f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f);
    // A system made later starts at the current volume.
    AudioListener::SetVolume(0.65f);
    World late(5);
    AudioSystem lateAudio(late, true);
    EXPECT_FLOAT_EQ(lateAudio.device().MasterVolume(), 0.65f);
    // The local worlds are destroyed at the end of this scope, so the current world must be one
    // that outlasts them.
    world_.MakeCurrent();
}

TEST(AudioSourceWithoutSystem, StaysSilent) {
    World world(6);
    world.MakeCurrent();
    auto* source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
    source->clip = Silence("beep", 0.5);
    // With no audio system for the world, Play does nothing and the voice stays 0, the value for
    // no voice.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Voice(), 0);
}

class ClipLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        // Tests within one process reuse the name, which works because TearDown empties it.
        dir_ = fs::temp_directory_path() / ("tf_cliplib_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "recipes");
        library_.SetSoundsFolder(dir_.string());
        // Only the music test creates this folder; the others run with a path that does not exist.
        library_.SetMusicFolder((dir_ / "music").string());
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    AudioClipLibrary library_;
};

TEST_F(ClipLibrary, LoadsRecipesAndWavFilesByNameOnce) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // Load reads it.
    std::ofstream(dir_ / "recipes" / "zap.json")
        << R"({"wave": {"type": "square"}, "envelope": {"sustain": 0.1, "decay": 0.1},
              "frequency": {"base": 660}})";
    Silence("drum", 0.25)->SaveWav((dir_ / "drum.wav").string());
    auto zap = library_.Load("zap");
    ASSERT_NE(zap, nullptr);
    EXPECT_EQ(zap->Name(), "zap");
    EXPECT_NEAR(zap->Length(), 0.2, 0.02);
    // Compares the shared pointers, so a second clip with equal contents would fail.
    EXPECT_EQ(library_.Load("zap"), zap); // cached
    auto drum = library_.Load("drum");
    EXPECT_NEAR(drum->Length(), 0.25, 0.001);
}

// Music is long: the library keeps a baked piece's 16-bit samples as they are (half the memory of float),
// while a recorded effect is float as before.
TEST_F(ClipLibrary, MusicIsHeldAsItsSixteenBitSamples) {
    fs::create_directories(dir_ / "music");
    // Two stereo frames, stored as left, right, left, right. The values are powers of two, so 16
    // bits can hold them exactly and the checks below need no tolerance.
    AudioClip("piece", 2, 48000, std::vector<float>{0.5f, -0.25f, 0.125f, -1.0f})
        .SaveWav((dir_ / "music" / "piece.wav").string(), WavFormat::Pcm16);
    Silence("drum", 0.25)->SaveWav((dir_ / "drum.wav").string());
    auto piece = library_.Load("piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Storage(), SampleStorage::Pcm16);
    EXPECT_EQ(piece->SampleBytes(), 4 * sizeof(int16_t));
    // The arguments are frame, then channel: frame 1, channel 1 is the fourth value.
    EXPECT_EQ(piece->Sample(1, 1), -1.0f);
    EXPECT_EQ(piece->Sample(0, 1), -0.25f);
    EXPECT_EQ(library_.Load("drum")->Storage(), SampleStorage::Float32);
}

TEST_F(ClipLibrary, AnUnknownNameOrABrokenFileIsAClearError) {
    try {
        library_.Load("nothing_here");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("nothing_here"), std::string::npos) << what;
        // The message must also give the full path of the recipe that was looked for, so that the
        // reader knows where to put it.
        EXPECT_NE(what.find((dir_ / "recipes" / "nothing_here.json").string()), std::string::npos) << what;
    }
    std::ofstream(dir_ / "recipes" / "broken.json") << R"({"wave": {"type": "kazoo"}})";
    EXPECT_THROW(library_.Load("broken"), std::runtime_error);
    // For the same broken recipe TryLoad returns null where Load throws.
    EXPECT_EQ(library_.TryLoad("broken"), nullptr);
}

TEST(AudioClipRefField, ReadingANameLoadsTheClipAndAnUnknownNameNamesTheFileAndField) {
    // The default library is shared by the whole process and the clip is not taken out again, so
    // its name must not clash with one used by another test.
    AudioClipLibrary::Default().Add(Silence("known_clip", 0.1));
    struct Holder {
        AudioClipRef sound;
        void VisitFields(FieldVisitor& v) { v("sound", sound); }
    } holder;
    const nlohmann::json goodDoc = nlohmann::json::parse(R"({"sound": "known_clip"})");
    JsonReader good(goodDoc, "units.json");
    holder.VisitFields(good);
    ASSERT_TRUE(holder.sound);
    EXPECT_EQ(holder.sound.name, "known_clip");

    const nlohmann::json badDoc = nlohmann::json::parse(R"({"sound": "no_such_clip_anywhere"})");
    JsonReader bad(badDoc, "units.json");
    try {
        holder.VisitFields(bad);
        FAIL() << "expected a DataError";
    } catch (const DataError& e) {
        // The error carries the document's name, the path of the field and the value found as
        // separate parts, so each is checked by itself.
        EXPECT_EQ(e.file(), "units.json");
        EXPECT_NE(e.path().find("sound"), std::string::npos);
        EXPECT_NE(e.found().find("no_such_clip_anywhere"), std::string::npos);
    }
}

} // namespace
} // namespace tf
