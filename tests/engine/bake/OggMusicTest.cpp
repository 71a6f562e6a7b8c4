// The baked music's round trip: musicbake's Ogg Vorbis writer, the engine's decoder (AudioClip::FromOgg) and
// the header-only length (AudioClip::OggInfo). What comes back has the length to the frame and the level of
// what went in; a file that is not Ogg is an error naming it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audiocomp/AudioClipLibrary.h"
#include "musicbake/OggWriter.h"

namespace fs = std::filesystem;

namespace {

double OggMusicRms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s)
        sum += double(v) * v;
    return std::sqrt(sum / double(s.size()));
}

TEST(OggMusic, RoundTripKeepsLengthAndLevel) {
    const fs::path file = fs::temp_directory_path() / ("tf_ogg_" + std::to_string(::getpid()) + ".ogg");
    constexpr int kRate = 48000;
    constexpr int kFrames = kRate * 3 / 2 + 17; // not a whole number of encoder blocks
    std::vector<float> in(size_t(kFrames) * 2);
    for (int i = 0; i < kFrames; ++i) {
        const double t = double(i) / kRate;
        in[size_t(i) * 2] = float(0.4 * std::sin(2 * std::numbers::pi * 440 * t));
        in[size_t(i) * 2 + 1] = float(0.2 * std::sin(2 * std::numbers::pi * 660 * t));
    }
    size_t clipped = 99;
    tf::OggWriter::Write(file.string(), in, 2, kRate, 0.4f, &clipped);
    EXPECT_EQ(clipped, 0u);
    EXPECT_LT(fs::file_size(file), in.size() * sizeof(int16_t) / 4); // well under the 16-bit WAV

    const tf::AudioClip::OggHeader header = tf::AudioClip::OggInfo(file.string());
    EXPECT_EQ(header.channels, 2);
    EXPECT_EQ(header.sampleRate, kRate);
    EXPECT_EQ(header.frames, kFrames);

    const tf::AudioClip clip = tf::AudioClip::FromOgg(file.string());
    // Headless runs time music by the header alone: a silent clip exactly as long as the decoded one, also
    // when the mixer's rate differs from the file's.
    for (int rate : {0, kRate, 44100, 22050}) {
        const tf::AudioClip timing = tf::AudioClip::FromOggHeader(file.string(), rate);
        const tf::AudioClip decoded = rate == 0 ? clip : tf::AudioClip::FromOgg(file.string(), rate);
        EXPECT_EQ(timing.Storage(), tf::SampleStorage::None) << rate;
        EXPECT_EQ(timing.Frames(), decoded.Frames()) << rate;
        EXPECT_EQ(timing.SampleRate(), decoded.SampleRate()) << rate;
        EXPECT_EQ(timing.Channels(), 2) << rate;
        EXPECT_EQ(timing.Name(), file.stem().string()) << rate;
    }
    EXPECT_EQ(clip.Name(), file.stem().string());
    EXPECT_EQ(clip.Storage(), tf::SampleStorage::Pcm16);
    ASSERT_EQ(clip.Frames(), kFrames);
    const double before = OggMusicRms(in), after = OggMusicRms(clip.Samples());
    EXPECT_NEAR(20 * std::log10(after / before), 0.0, 0.2); // dB
    fs::remove(file);
}

// A loop encoded with wrap-around context decodes to exactly the loop, and its seam is as smooth as its
// inside.
TEST(OggMusic, LoopWithContextComesBackSeamless) {
    const fs::path file = fs::temp_directory_path() / ("tf_oggloop_" + std::to_string(::getpid()) + ".ogg");
    constexpr int kRate = 48000;
    constexpr int kFrames = 48000; // one second: 480 Hz repeats every 100 frames, so the loop is seamless
    std::vector<float> in(size_t(kFrames) * 2);
    for (int i = 0; i < kFrames; ++i)
        in[size_t(i) * 2] = in[size_t(i) * 2 + 1] =
            float(0.5 * std::sin(2 * std::numbers::pi * 480 * i / kRate));
    tf::OggWriter::Write(file.string(), in, 2, kRate, 0.4f, nullptr, 4096);
    EXPECT_EQ(tf::AudioClip::OggInfo(file.string()).frames, kFrames);
    EXPECT_EQ(tf::AudioClip::FromOggHeader(file.string()).Frames(), kFrames); // the loop, not the stream
    const tf::AudioClip clip = tf::AudioClip::FromOgg(file.string());
    ASSERT_EQ(clip.Frames(), kFrames);
    // The coding error at the loop's two ends is no larger than inside it: the seam is coded like any point.
    auto error = [&](int f) { return std::fabs(clip.Sample(f, 0) - in[size_t(f) * 2]); };
    float inside = 0, edges = 0;
    for (int f = kFrames / 2; f < kFrames / 2 + 4800; ++f)
        inside = std::max(inside, error(f));
    for (int f = 0; f < 256; ++f)
        edges = std::max({edges, error(f), error(kFrames - 1 - f)});
    EXPECT_LT(inside, 0.02f);
    EXPECT_LE(edges, 1.5f * inside) << "inside " << inside;
    fs::remove(file);
}

TEST(OggMusic, NotOggIsAnErrorNamingTheFile) {
    const fs::path file = fs::temp_directory_path() / ("tf_notogg_" + std::to_string(::getpid()) + ".ogg");
    std::ofstream(file) << "RIFF....WAVEfmt ";
    for (auto read : {+[](const std::string& f) { (void)tf::AudioClip::FromOgg(f); },
                      +[](const std::string& f) { (void)tf::AudioClip::OggInfo(f); },
                      +[](const std::string& f) { (void)tf::AudioClip::FromOggHeader(f); }}) {
        try {
            read(file.string());
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
    fs::remove(file);
}

// A sound shipped compressed (<sounds>/<name>.ogg, as the web page ships its sounds) loads as a float clip
// of its length, also timing-only; a WAV of the same name comes first.
TEST(OggMusic, ARecordedSoundMayBeOgg) {
    const fs::path dir = fs::temp_directory_path() / ("tf_oggsound_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    constexpr int kRate = tf::AudioClip::kDefaultSampleRate;
    constexpr int kFrames = kRate / 5;
    std::vector<float> in(kFrames);
    for (int i = 0; i < kFrames; ++i)
        in[size_t(i)] = float(0.3 * std::sin(2 * std::numbers::pi * 880 * double(i) / kRate));
    tf::OggWriter::Write((dir / "zap.ogg").string(), in, 1, kRate, 0.4f, nullptr);
    tf::OggWriter::Write((dir / "both.ogg").string(), in, 1, kRate, 0.4f, nullptr);
    tf::AudioClip("both", 1, kRate, std::vector<float>(10, 0.0f)).SaveWav((dir / "both.wav").string());
    for (bool timingOnly : {false, true}) {
        SCOPED_TRACE(timingOnly ? "timing only" : "decoded");
        tf::AudioClipLibrary library;
        library.SetSoundsFolder(dir.string());
        library.SetMusicFolder((dir / "no-music").string());
        library.SetTimingOnly(timingOnly);
        const auto zap = library.Load("zap");
        EXPECT_EQ(zap->Frames(), kFrames);
        EXPECT_EQ(zap->Channels(), 1);
        EXPECT_EQ(zap->Storage(), timingOnly ? tf::SampleStorage::None : tf::SampleStorage::Float32);
        if (!timingOnly) EXPECT_NEAR(OggMusicRms(zap->Samples()), 0.3 / std::sqrt(2.0), 0.02);
        EXPECT_EQ(library.Load("both")->Frames(), 10);
    }
    fs::remove_all(dir);
}

} // namespace
