// Streamed music: a baked piece kept encoded (AudioClip::FromOggStreamed) and decoded while it plays
// (AudioStream) sounds like the piece decoded whole and like the samples it was baked from, at the mixer's
// output, round its loop, after a jump and with the decoder on another thread.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/audiocomp/AudioClipLibrary.h"
#include "musicbake/OggWriter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStreamedRate = 48000;
constexpr int kStreamedLoop = 52000; // frames: a loop that is not a whole number of encoder blocks

// A stereo loop of a few partials that all repeat within the loop, so its seam is seamless, baked as the
// build bakes music (wrap-around context) into a temporary file.
struct StreamedMusicFixture : ::testing::Test {
    fs::path file = fs::temp_directory_path() / ("tf_stream_" + std::to_string(::getpid()) + ".ogg");
    std::vector<float> source;

    void SetUp() override {
        source.resize(size_t(kStreamedLoop) * 2);
        for (int i = 0; i < kStreamedLoop; ++i) {
            const double phase = 2 * std::numbers::pi * double(i) / kStreamedLoop;
            source[size_t(i) * 2] = float(0.3 * std::sin(phase * 240) + 0.1 * std::sin(phase * 1300));
            source[size_t(i) * 2 + 1] = float(0.25 * std::sin(phase * 360) + 0.05 * std::cos(phase * 4100));
        }
        tf::OggWriter::Write(file.string(), source, 2, kStreamedRate, 0.4f, nullptr, 8192);
    }
    void TearDown() override { fs::remove(file); }

    // `seconds` of a mixer playing `clip` on a loop at `pitch`, mixed in uneven blocks; a jump to `jumpTo`
    // seconds into the clip halfway when it is not negative.
    static std::vector<float> Render(std::shared_ptr<const tf::AudioClip> clip, double seconds, float pitch,
                                     double jumpTo = -1) {
        tf::Mixer mixer(kStreamedRate, 4);
        tf::VoiceParams params;
        params.loop = true;
        params.pitch = pitch;
        params.volume = 0.8f;
        const int id = mixer.Play(std::move(clip), params);
        const int frames = int(seconds * kStreamedRate);
        std::vector<float> out(size_t(frames) * 2);
        const int blocks[] = {333, 1024, 7, 4096, 512};
        for (int done = 0, b = 0; done < frames; ++b) {
            if (jumpTo >= 0 && done >= frames / 2) {
                mixer.SetPosition(id, jumpTo);
                jumpTo = -1;
            }
            const int n = std::min(blocks[b % 5], frames - done);
            mixer.Mix(out.data() + size_t(done) * 2, n);
            done += n;
        }
        return out;
    }
};

double StreamedRms(const std::vector<float>& a, size_t from = 0) {
    double sum = 0;
    for (size_t i = from; i < a.size(); ++i)
        sum += double(a[i]) * a[i];
    return std::sqrt(sum / double(a.size() - from));
}

TEST_F(StreamedMusicFixture, KeepsTheFileEncodedWithTheLengthOfTheWholeDecode) {
    const tf::AudioClip whole = tf::AudioClip::FromOgg(file.string());
    const tf::AudioClip streamed = tf::AudioClip::FromOggStreamed(file.string());
    EXPECT_EQ(streamed.Storage(), tf::SampleStorage::Stream);
    EXPECT_EQ(streamed.Frames(), kStreamedLoop);
    EXPECT_EQ(streamed.Channels(), 2);
    EXPECT_EQ(streamed.SampleRate(), kStreamedRate);
    EXPECT_EQ(streamed.Name(), file.stem().string());
    EXPECT_EQ(streamed.SampleBytes(), fs::file_size(file));
    EXPECT_LT(streamed.SampleBytes() * 4, whole.SampleBytes());
    EXPECT_EQ(streamed.Samples(), whole.Samples()); // decoded once round the loop: the same samples
}

// The mixer's output of the streamed piece against the piece decoded whole, mixed the same way: at pitch 1
// (every output frame is a decoded frame) through two rounds of the loop, at another pitch (interpolated),
// and with a jump into the middle of the piece.
TEST_F(StreamedMusicFixture, MixesLikeThePieceDecodedWhole) {
    const auto whole = std::make_shared<const tf::AudioClip>(tf::AudioClip::FromOgg(file.string()));
    const auto streamed =
        std::make_shared<const tf::AudioClip>(tf::AudioClip::FromOggStreamed(file.string()));
    struct Case {
        const char* name;
        float pitch;
        double jumpTo;
    };
    for (const Case c : {Case{"pitch 1, round the loop twice", 1.0f, -1}, Case{"pitch 1.37", 1.37f, -1},
                         Case{"a jump at halfway", 1.0f, 0.61}, Case{"a jump at pitch 0.8", 0.8f, 0.2}}) {
        const std::vector<float> a = Render(whole, 2.5, c.pitch, c.jumpTo);
        const std::vector<float> b = Render(streamed, 2.5, c.pitch, c.jumpTo);
        ASSERT_EQ(a.size(), b.size());
        // The first output frame interpolates from the frame before the start: the whole clip wraps round to
        // its end there, the stream has nothing before its start. After a jump both read the new place.
        float worst = 0;
        for (size_t i = 4; i < a.size(); ++i)
            worst = std::max(worst, std::fabs(a[i] - b[i]));
        EXPECT_LE(worst, 1e-6f) << c.name; // the same decoded samples, the same interpolation
    }
}

// Against the samples the piece was baked from: the coding loss stays far below the music at the mix level.
TEST_F(StreamedMusicFixture, SoundsLikeTheSourceAtTheMixLevel) {
    const auto original = std::make_shared<const tf::AudioClip>("source", 2, kStreamedRate, source);
    const auto streamed =
        std::make_shared<const tf::AudioClip>(tf::AudioClip::FromOggStreamed(file.string()));
    const std::vector<float> a = Render(original, 2.5, 1.0f), b = Render(streamed, 2.5, 1.0f);
    std::vector<float> difference(a.size());
    for (size_t i = 0; i < a.size(); ++i)
        difference[i] = a[i] - b[i];
    const double level = StreamedRms(a, 4), loss = StreamedRms(difference, 4);
    EXPECT_NEAR(20 * std::log10(StreamedRms(b, 4) / level), 0.0, 0.2); // dB
    EXPECT_LT(20 * std::log10(loss / level), -30.0) << "loss " << loss << " level " << level;
}

// The feeder thread's way: one thread decodes while another reads, releases and now and then jumps ahead of
// the decoder; every frame read is the clip's frame at that place.
TEST_F(StreamedMusicFixture, ADecoderOnAnotherThreadDeliversEveryFrameInOrder) {
    const auto streamed =
        std::make_shared<const tf::AudioClip>(tf::AudioClip::FromOggStreamed(file.string()));
    const std::vector<float>& expected = streamed->Samples();
    for (const int start : {0, kStreamedLoop / 3, kStreamedLoop - 5}) {
        tf::AudioStream stream(streamed, start);
        std::atomic<bool> done{false};
        std::thread feeder([&] {
            while (!done.load())
                if (!stream.Fill()) return;
        });
        int64_t at = 0, mismatches = 0, checked = 0;
        for (int round = 0; round < 40; ++round) {
            if (round % 10 == 9) { // a jump past the ring, as a long muted skip makes
                at += tf::AudioStream::kRingFrames + 777;
                stream.Release(at);
            }
            const int64_t until = at + 5000;
            while (at < until) {
                if (at >= stream.Written()) {
                    std::this_thread::yield();
                    continue;
                }
                const int64_t clipFrame = (start + at) % kStreamedLoop;
                for (int c = 0; c < 2; ++c) {
                    const float got = float(stream.At(at, c)) * tf::AudioClip::kPcm16Scale;
                    mismatches += got != expected[size_t(clipFrame) * 2 + size_t(c)];
                    ++checked;
                }
                stream.Release(++at);
            }
        }
        done = true;
        feeder.join();
        EXPECT_FALSE(stream.Failed()) << start;
        EXPECT_EQ(mismatches, 0) << "start " << start << ", of " << checked;
    }
}

// What the library makes of the two Ogg bakes: music is streamed (timing only: a silent clip of its length),
// a long sound effect's bake (tools/soundbake) is decoded whole to 16-bit when it is current and ignored for
// the recipe when it is older.
TEST_F(StreamedMusicFixture, TheLibraryStreamsMusicAndDecodesLongSoundsWhole) {
    const fs::path root = fs::temp_directory_path() / ("tf_stream_lib_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "music");
    fs::create_directories(root / "sounds" / "recipes");
    fs::create_directories(root / "baked");
    fs::copy_file(file, root / "music" / "piece.ogg");
    const fs::path recipe = root / "sounds" / "recipes" / "boom.json";
    std::ofstream(recipe) << R"({"seed": 1, "volume": 0.3, "layers": [{"wave": {"type": "square"},
        "envelope": {"sustain": 0.01, "decay": 0.02}, "frequency": {"base": 1000}}]})";
    const fs::path bake = root / "baked" / "boom.ogg";
    fs::copy_file(file, bake);
    auto library = [&](bool timingOnly) {
        tf::AudioClipLibrary lib;
        lib.SetMusicFolder((root / "music").string());
        lib.SetSoundsFolder((root / "sounds").string());
        lib.SetBakedSoundsFolder((root / "baked").string());
        lib.SetTimingOnly(timingOnly);
        return lib;
    };
    fs::last_write_time(bake, fs::last_write_time(recipe) + std::chrono::seconds(5));
    struct Case {
        const char* name;
        bool timingOnly;
        tf::SampleStorage storage;
    };
    for (const Case c :
         {Case{"piece", false, tf::SampleStorage::Stream}, Case{"piece", true, tf::SampleStorage::None},
          Case{"boom", false, tf::SampleStorage::Pcm16}, Case{"boom", true, tf::SampleStorage::None}}) {
        tf::AudioClipLibrary lib = library(c.timingOnly);
        const auto clip = lib.Load(c.name);
        EXPECT_EQ(clip->Storage(), c.storage) << c.name << " " << c.timingOnly;
        EXPECT_EQ(clip->Frames(), kStreamedLoop) << c.name << " " << c.timingOnly;
        EXPECT_EQ(clip->Name(), c.name);
    }
    fs::last_write_time(bake, fs::last_write_time(recipe) - std::chrono::seconds(5));
    EXPECT_LT(library(false).Load("boom")->Frames(), kStreamedRate / 2); // the recipe's short tick
    fs::remove_all(root);
}

// Long sound effects are baked as Ogg at soundbake's quality and decoded whole when loaded: the game's own
// longest and sharpest sounds keep their level and their envelope, 10 ms at a time (noise, as in a thunder
// clap, is coded by its spectrum rather than its waveform, so a sample-by-sample difference would not say
// what is heard), and the coding spreads no sound into the quiet before an attack.
TEST(StreamedMusic, LongSoundsBakedAsOggKeepTheirSoundAtTheMixLevel) {
    for (const char* name : {"base_fall", "cannon_boom", "thunder_clap", "general_horn"}) {
        const tf::AudioClip source = tf::Synth::Render(tf::SynthRecipe::FromFile(
            std::string(TF_ASSET_SOURCE_DIR) + "/sounds/recipes/" + name + ".json"));
        const fs::path file = fs::temp_directory_path() /
                              ("tf_sound_" + std::string(name) + "_" + std::to_string(::getpid()) + ".ogg");
        tf::OggWriter::Write(file.string(), source.Samples(), source.Channels(), source.SampleRate(), 0.4f);
        const tf::AudioClip baked = tf::AudioClip::FromOgg(file.string(), source.SampleRate());
        fs::remove(file);
        ASSERT_EQ(baked.Frames(), source.Frames()) << name;
        const std::vector<float>&a = source.Samples(), &b = baked.Samples();
        EXPECT_NEAR(20 * std::log10(StreamedRms(b) / StreamedRms(a)), 0.0, 0.3) << name; // dB
        const size_t window = size_t(source.SampleRate() / 100) * size_t(source.Channels());
        auto rms = [&](const std::vector<float>& s, size_t from) {
            double sum = 0;
            for (size_t i = from; i < from + window; ++i)
                sum += double(s[i]) * s[i];
            return std::sqrt(sum / double(window));
        };
        double peak = 0;
        for (size_t w = 0; w + window <= a.size(); w += window)
            peak = std::max(peak, rms(a, w));
        double worstLoud = 0, worstTail = 0;
        for (size_t w = 0; w + window <= a.size(); w += window) {
            const double ra = rms(a, w), rb = rms(b, w);
            const double db = std::fabs(20 * std::log10(std::max(rb, 1e-12) / ra));
            if (ra > peak * 0.03) // within 30 dB of the peak
                worstLoud = std::max(worstLoud, db);
            else if (ra > peak * 0.001) // the tail, 30 to 60 dB down
                worstTail = std::max(worstTail, db);
        }
        EXPECT_LT(worstLoud, 1.5) << name << " (dB)";
        EXPECT_LT(worstTail, 2.0) << name << " (dB in the tail)";
    }
}

TEST(StreamedMusic, BadFilesAreErrorsNamingTheFile) {
    const fs::path file =
        fs::temp_directory_path() / ("tf_stream_bad_" + std::to_string(::getpid()) + ".ogg");
    std::ofstream(file) << "OggS but nothing more";
    for (const fs::path& f : {file, file.parent_path() / "tf_stream_missing.ogg"}) {
        try {
            (void)tf::AudioClip::FromOggStreamed(f.string());
            ADD_FAILURE() << "no error for " << f;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(f.string()), std::string::npos) << e.what();
        }
    }
    fs::remove(file);
}

} // namespace
