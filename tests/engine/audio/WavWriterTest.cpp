// WavWriter: the one WAV writer. Integer samples are the exact inverse of what AudioClip reads, clipping is
// counted, silence replaces what is not a number, odd data is padded, and a shape that is no WAV is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"

namespace tf {
namespace {

int16_t Sample16(const std::vector<uint8_t>& b, size_t i) {
    return static_cast<int16_t>(b[44 + 2 * i] | (b[45 + 2 * i] << 8));
}

TEST(WavWriter, SixteenBitSamplesReadBackAsWrittenAndClippingIsCounted) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    size_t clipped = 0;
    const std::vector<float> in = {0.0f, 0.5f, -0.25f, 1.0f, -1.0f, 1.5f, -2.0f, nan, inf, 100.0f / 32768.0f};
    const std::vector<uint8_t> b = WavWriter::Encode(in, 1, 24000, WavFormat::Pcm16, &clipped);
    const std::vector<int16_t> expected = {0, 16384, -8192, 32767, -32768, 32767, -32768, 0, 0, 100};
    ASSERT_EQ(b.size(), 44 + 2 * expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Sample16(b, i), expected[i]) << i;
    EXPECT_EQ(clipped, 2u); // 1.5 and -2; what is not a number is silence, not clipping

    const std::filesystem::path path = std::filesystem::temp_directory_path() / "tf_wavwriter_16.wav";
    {
        std::ofstream f(path, std::ios::binary);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    const AudioClip back = AudioClip::FromWav(path.string(), 0, SampleStorage::Pcm16);
    EXPECT_FLOAT_EQ(back.Sample(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(back.Sample(9, 0), 100.0f / 32768.0f);
    std::filesystem::remove(path);
}

TEST(WavWriter, OddEightBitDataIsPaddedAndBadShapesAreRefused) {
    const std::vector<uint8_t> b = WavWriter::Encode({0.0f, 1.0f, -1.0f}, 1, 8000, WavFormat::Pcm8);
    ASSERT_EQ(b.size(), 44u + 3u + 1u);
    EXPECT_EQ(b[44], 128);
    EXPECT_EQ(b[45], 255);
    EXPECT_EQ(b[46], 0);
    EXPECT_EQ(b[4] | (b[5] << 8), 36 + 3 + 1); // the RIFF size counts the pad byte
    EXPECT_THROW(WavWriter::Encode({0.0f, 0.0f, 0.0f}, 2, 8000), std::invalid_argument);
    EXPECT_THROW(WavWriter::Encode({}, 0, 8000), std::invalid_argument);
}

} // namespace
} // namespace tf
