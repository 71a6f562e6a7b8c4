/*
 * Writes WAV files into a temporary directory, loads them back through AudioClip and compares
 * shape, samples, storage and error text. Files come either from AudioClip::SaveWav, which
 * exercises writing and reading together, or from Bytes, whose calls append fields in file order
 * until Riff wraps them and Save stores them. The tests share that directory but not file names,
 * so a new test needs names of its own. Where no expected value is written down, one load serves
 * as the reference for another.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTestUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

using namespace tf;
using namespace tf::audiotest;

namespace {

// Creating a directory that exists is not an error, so callers need no setup step. Files stay
// behind after a run and are overwritten by the next one; missing.wav must not be written, since
// one check relies on its absence.
std::string TempPath(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "tf_audio_tests";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Little helper to write hand-made WAV files byte by byte.
struct Bytes {
    std::vector<uint8_t> b;
    // Copies exactly four characters, so a shorter chunk name needs its trailing space, as in "fmt
    // ".
    Bytes& Tag(const char* t) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(t[i]));
        return *this;
    }
    Bytes& U16(uint16_t v) {
        // RIFF fields are little-endian, so the low byte goes first: 0x4000 is stored as 00 40.
        b.push_back(v & 0xFF);
        b.push_back(v >> 8);
        return *this;
    }
    Bytes& U32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back((v >> (8 * i)) & 0xFF);
        return *this;
    }
    // Appends a whole 24-byte chunk: 8 bytes of header and 16 of fields. Two channels of 16 bits
    // at 48000 give 4 bytes a frame and 192000 bytes a second. Values are not checked, which lets
    // tests build faulty headers.
    Bytes& Fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
        Tag("fmt ").U32(16).U16(format).U16(channels).U32(rate).U32(rate * channels * bits / 8);
        return U16(static_cast<uint16_t>(channels * bits / 8)).U16(bits);
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes have been
    // flushed before a test loads the file.
    void Save(const std::string& path) const {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    }
};

// The size field counts the four bytes of WAVE and the body, but not RIFF or the size field
// itself: a 24-byte body gives 28.
Bytes Riff(const Bytes& body) {
    Bytes r;
    r.Tag("RIFF").U32(static_cast<uint32_t>(4 + body.b.size())).Tag("WAVE");
    r.b.insert(r.b.end(), body.b.begin(), body.b.end());
    return r;
}

} // namespace

TEST(AudioClip, WavRoundTripInEveryFormat) {
    struct Case {
        WavFormat format;
        // Largest error allowed per sample: one step of the integer format, and none for Float32,
        // whose values must come back unchanged.
        float tolerance;
    };
    for (const Case c : {Case{WavFormat::Pcm8, 1.0f / 127}, Case{WavFormat::Pcm16, 1.0f / 32767},
                         Case{WavFormat::Float32, 0.0f}}) {
        for (int channels : {1, 2}) {
            std::vector<float> s;
            // With 1001 frames the mono 8-bit data has an odd number of bytes, the case in which a
            // RIFF chunk takes a pad byte.
            for (int i = 0; i < 1001 * channels; ++i)
                s.push_back(std::sin(i * 0.05f) * 0.9f);
            // Puts both ends of the range in the data, where scaling to integers could overflow:
            // frames 0 and 1 in mono, left and right of frame 0 in stereo.
            s[0] = 1.0f;
            s[1] = -1.0f;
            const AudioClip clip("x", channels, 22050, s);
            const std::string path = TempPath("round_trip.wav");
            clip.SaveWav(path, c.format);
            // Rate 0 keeps the file's own rate, so no resampling disturbs the comparison.
            const AudioClip back = AudioClip::FromWav(path, 0);
            // The name comes from the file name without directory and extension, not from the "x"
            // of the saved clip.
            EXPECT_EQ(back.Name(), "round_trip");
            ASSERT_EQ(back.Channels(), channels);
            EXPECT_EQ(back.SampleRate(), 22050);
            ASSERT_EQ(back.Frames(), 1001);
            for (size_t i = 0; i < s.size(); ++i)
                ASSERT_NEAR(back.Samples()[i], s[i], c.tolerance)
                    << "sample " << i << " channels " << channels;
        }
    }
}

TEST(AudioClip, LoadResamplesToMixerRate) {
    // Up: 440 Hz at 22.05 kHz keeps its length and pitch at 48 kHz.
    Sine(440.0, 1.0, 0.8f, 22050)->SaveWav(TempPath("up.wav"), WavFormat::Float32);
    // Without a rate argument the clip is converted to the default of 48000.
    const AudioClip up = AudioClip::FromWav(TempPath("up.wav"));
    EXPECT_EQ(up.SampleRate(), 48000);
    EXPECT_EQ(up.Frames(), 48000);
    EXPECT_NEAR(up.Length(), 1.0, 1e-9);
    // A sine changes sign twice a period, so 440 Hz over one second gives 880.
    EXPECT_NEAR(ZeroCrossings(up.Samples()), 880, 2);
    // A sine's RMS is its amplitude over the square root of 2, here about 0.566. The first and
    // last 1000 frames are left out, where the resampler has no neighbours on one side.
    EXPECT_NEAR(Rms(up.Samples(), 1000, 47000), 0.8 / std::sqrt(2.0), 0.01);

    // Down: from 96 kHz a 1 kHz tone survives, a 30 kHz tone (above the new Nyquist) is filtered, not folded.
    Sine(1000.0, 0.5, 0.8f, 96000)->SaveWav(TempPath("low.wav"), WavFormat::Float32);
    Sine(30000.0, 0.5, 0.8f, 96000)->SaveWav(TempPath("high.wav"), WavFormat::Float32);
    const AudioClip low = AudioClip::FromWav(TempPath("low.wav"));
    const AudioClip high = AudioClip::FromWav(TempPath("high.wav"));
    EXPECT_EQ(low.Frames(), 24000);
    EXPECT_NEAR(Rms(low.Samples(), 500, 23500), 0.8 / std::sqrt(2.0), 0.01);
    // Folded back, the 30 kHz tone would appear at 48 - 30 = 18 kHz with an RMS near 0.566, so
    // this bound tells filtering from folding.
    EXPECT_LT(Rms(high.Samples(), 500, 23500), 0.01);
}

TEST(AudioClip, ReadsChunksAroundTheData) {
    // An odd-sized LIST chunk (padded) before the data, WAVE_FORMAT_EXTENSIBLE around 16-bit PCM.
    Bytes body;
    body.Tag("fmt ").U32(40).U16(0xFFFE).U16(1).U32(8000).U32(16000).U16(2).U16(16);
    // These 24 bytes complete the 40 declared: the extension's length of 22, then 16 valid bits,
    // the channel mask and the sub-format, whose leading 1 marks PCM.
    body.U16(22).U16(16).U32(4).U16(1).U16(0).U32(0x00100000).U32(0xAA000080).U32(0x719B3800);
    body.Tag("LIST").U32(3);
    // The fourth byte is padding that the declared size of 3 leaves out. A reader that advances by
    // 3 would look for the next tag one byte early.
    body.b.insert(body.b.end(), {'a', 'b', 'c', 0});
    // Six bytes are three mono frames. 0x4000 is 16384, and 16384 / 32768 = 0.5; 0xC000 read as
    // signed is -16384, giving -0.5.
    body.Tag("data").U32(6).U16(0x4000).U16(0xC000).U16(0);
    Riff(body).Save(TempPath("chunks.wav"));
    const AudioClip clip = AudioClip::FromWav(TempPath("chunks.wav"), 0);
    ASSERT_EQ(clip.Frames(), 3);
    EXPECT_FLOAT_EQ(clip.Samples()[0], 0.5f);
    EXPECT_FLOAT_EQ(clip.Samples()[1], -0.5f);
    EXPECT_EQ(clip.SampleRate(), 8000);
}

TEST(AudioClip, BadWavFilesNameTheFileAndTheProblem) {
    struct Case {
        const char* name;
        Bytes bytes;
        // Text that must occur somewhere in the exception message, not the whole message.
        const char* problem;
    };
    Bytes data;
    data.Tag("data").U32(4).U32(0);
    // Takes the chunk by value and appends valid sample data to that copy, so the format fields
    // are the one thing wrong with the file.
    auto with = [&](Bytes fmt) {
        fmt.b.insert(fmt.b.end(), data.b.begin(), data.b.end());
        return Riff(fmt);
    };
    Bytes notRiff;
    // Saved without Riff, with WAVE at its usual offset, so the leading tag alone makes the file
    // invalid.
    notRiff.Tag("OggS").U32(0).Tag("WAVE");
    Bytes noData;
    noData.Fmt(1, 1, 48000, 16);
    Bytes truncatedFmt;
    // Declares 16 bytes of fields but supplies 2.
    truncatedFmt.Tag("fmt ").U32(16).U16(1);
    const Case cases[] = {
        {"not_riff.wav", notRiff, "not a RIFF/WAVE file"},
        {"pcm24.wav", with(Bytes().Fmt(1, 1, 48000, 24)), "24 bits is not supported"},
        {"float64.wav", with(Bytes().Fmt(3, 1, 48000, 64)), "64 bits is not supported"},
        {"six_channels.wav", with(Bytes().Fmt(1, 6, 48000, 16)), "has 6 channels"},
        {"zero_rate.wav", with(Bytes().Fmt(1, 1, 0, 16)), "invalid sample rate 0"},
        {"no_data.wav", Riff(noData), "no 'data' chunk"},
        {"truncated_fmt.wav", Riff(truncatedFmt), "'fmt ' chunk is truncated"},
        {"no_fmt.wav", Riff(data), "no 'fmt ' chunk"},
    };
    // Loading the samples and reading the header only find the same faults.
    for (const bool headerOnly : {false, true})
        for (const Case& c : cases) {
            const std::string path = TempPath(c.name);
            c.bytes.Save(path);
            try {
                if (headerOnly)
                    AudioClip::FromWavHeader(path, 0);
                else
                    AudioClip::FromWav(path);
                // Reached when nothing was thrown. It records the failure without leaving the
                // loop, so the remaining cases still run.
                ADD_FAILURE() << c.name << " loaded" << (headerOnly ? " (header)" : "");
            } catch (const std::runtime_error& e) {
                const std::string message = e.what();
                EXPECT_NE(message.find(path), std::string::npos) << message;
                EXPECT_NE(message.find(c.problem), std::string::npos) << message;
            }
        }
    EXPECT_THROW(
        {
            try {
                AudioClip::FromWav(TempPath("missing.wav"));
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("missing.wav': cannot open"), std::string::npos)
                    << e.what();
                // The inner handler checks the text; rethrowing lets EXPECT_THROW see the
                // exception and check its type.
                throw;
            }
        },
        std::runtime_error);
}

TEST(AudioClip, HeaderOnlyGivesSilenceOfTheFilesLength) {
    struct Case {
        const char* name;
        Bytes bytes;
        int rate; // asked for
    };
    Bytes plain;
    // Stereo 16-bit takes 4 bytes a frame, so this declares 1000 frames. The filler bytes are
    // non-zero, so real samples could not pass for silence.
    plain.Fmt(1, 2, 48000, 16).Tag("data").U32(4 * 1000);
    plain.b.resize(plain.b.size() + 4 * 1000, 7);
    Bytes padded; // 6 KB of another chunk before the samples: past the header read, so the whole file is read
    padded.Fmt(1, 1, 48000, 16).Tag("LIST").U32(6000);
    padded.b.resize(padded.b.size() + 6000, 0);
    padded.Tag("data").U32(2 * 500);
    padded.b.resize(padded.b.size() + 2 * 500, 3);
    Bytes other; // another rate: the length after resampling, as loading gives it
    // 2205 frames at 22050 last 0.1 s: 4800 frames once converted to 48000, and still 2205 when
    // the rate asked for is 0.
    other.Fmt(1, 1, 22050, 16).Tag("data").U32(2 * 2205);
    other.b.resize(other.b.size() + 2 * 2205, 1);
    const Case cases[] = {{"header_plain.wav", Riff(plain), AudioClip::kDefaultSampleRate},
                          {"header_padded.wav", Riff(padded), AudioClip::kDefaultSampleRate},
                          {"header_rate.wav", Riff(other), AudioClip::kDefaultSampleRate},
                          {"header_any_rate.wav", Riff(other), 0}};
    for (const Case& c : cases) {
        const std::string path = TempPath(c.name);
        c.bytes.Save(path);
        // The full load at the same rate supplies the expected shape, so rounding of the resampled
        // length must agree between both paths.
        const AudioClip full = AudioClip::FromWav(path, c.rate);
        const AudioClip timing = AudioClip::FromWavHeader(path, c.rate);
        EXPECT_EQ(timing.Storage(), SampleStorage::None) << c.name;
        EXPECT_EQ(timing.Frames(), full.Frames()) << c.name;
        EXPECT_EQ(timing.Channels(), full.Channels()) << c.name;
        EXPECT_EQ(timing.SampleRate(), full.SampleRate()) << c.name;
        EXPECT_DOUBLE_EQ(timing.Length(), full.Length()) << c.name;
        EXPECT_EQ(timing.SampleBytes(), 0u) << c.name;
        EXPECT_EQ(timing.Sample(timing.Frames() - 1, 0), 0.0f) << c.name;
        // Samples() still returns a full-length vector although SampleBytes() is 0, so code that
        // walks the samples needs no special case.
        EXPECT_EQ(timing.Samples().size(), full.Samples().size()) << c.name << ": read as silence";
    }
}

TEST(AudioClip, RejectsInconsistentShapes) {
    // An empty sample list fits any channel count, so here and in the next check the throw must
    // come from the channels or the rate. The last one fails because 3 samples do not divide into
    // stereo frames.
    EXPECT_THROW(AudioClip("x", 3, 48000, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", 1, 0, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", 2, 48000, {0.0f, 0.0f, 0.0f}), std::invalid_argument);
}

// Music is held as 16-bit: loading a 16-bit file that way keeps every sample as it is (the values a float
// load gives, at half the memory), and other files and rates are converted after loading.
TEST(AudioClip, SixteenBitStorageHoldsTheFilesSamplesAtHalfTheMemory) {
    std::vector<float> s;
    for (int i = 0; i < 4801 * 2; ++i) // an odd frame count of stereo, full scale at both ends
        s.push_back(i == 0 ? -1.0f : i == 1 ? 1.0f : 0.9f * static_cast<float>(std::sin(i * 0.013)));
    const AudioClip source("piece", 2, 48000, s);
    const std::string path = TempPath("piece16.wav");
    source.SaveWav(path, WavFormat::Pcm16);

    const AudioClip asFloat = AudioClip::FromWav(path);
    const AudioClip as16 = AudioClip::FromWav(path, 48000, SampleStorage::Pcm16);
    EXPECT_EQ(asFloat.Storage(), SampleStorage::Float32);
    ASSERT_EQ(as16.Storage(), SampleStorage::Pcm16);
    EXPECT_EQ(as16.Name(), "piece16");
    EXPECT_EQ(as16.Channels(), 2);
    EXPECT_EQ(as16.Frames(), 4801);
    // 4801 stereo frames take 19204 bytes as 16-bit and 38408 as float.
    EXPECT_EQ(as16.SampleBytes() * 2, asFloat.SampleBytes());
    // Just the pointer that matches the storage is set, so callers reading raw data must look at
    // Storage() first.
    EXPECT_EQ(as16.FloatData(), nullptr);
    ASSERT_NE(as16.Pcm16Data(), nullptr);
    for (int f = 0; f < as16.Frames(); ++f)
        for (int c = 0; c < 2; ++c)
            ASSERT_EQ(as16.Sample(f, c), asFloat.Sample(f, c)) << "frame " << f << " channel " << c;
    EXPECT_EQ(as16.Samples(), asFloat.Samples()); // the tools' float view
    // Saving it again gives the same file.
    as16.SaveWav(TempPath("piece16again.wav"), WavFormat::Pcm16);
    EXPECT_EQ(AudioClip::FromWav(TempPath("piece16again.wav")).Samples(), asFloat.Samples());

    // A float file, and a rate change, are converted: rounded to the nearest 16-bit step, clamped.
    const std::string floatPath = TempPath("piece32.wav");
    AudioClip("loud", 1, 24000, {0.25f, -1.5f, 1.5f, 0.1f}).SaveWav(floatPath, WavFormat::Float32);
    const AudioClip kept = AudioClip::FromWav(floatPath, 0, SampleStorage::Pcm16);
    ASSERT_EQ(kept.Storage(), SampleStorage::Pcm16);
    // 0.1 is about 3276.7 steps and rounds up to 3277, where truncation would give 3276. The
    // values of 1.5 in size stop at the ends of the range instead of wrapping.
    EXPECT_EQ(std::vector<int16_t>(kept.Pcm16Data(), kept.Pcm16Data() + 4),
              (std::vector<int16_t>{8192, -32768, 32767, 3277}));
    const AudioClip resampled = AudioClip::FromWav(floatPath, 48000, SampleStorage::Pcm16);
    EXPECT_EQ(resampled.Storage(), SampleStorage::Pcm16);
    EXPECT_EQ(resampled.SampleRate(), 48000);
    // Four frames at 24000 become eight at 48000.
    EXPECT_EQ(resampled.Frames(), 8);
}
