#pragma once
// WavWriter: the engine's one writer of WAV files (the sound bake, the music bake, tests). Float samples,
// interleaved, in 8-bit or 16-bit PCM or 32-bit float. The integer formats map a sample s to s x 128 or
// s x 32768, rounded, the exact inverse of what AudioClip::FromWav reads; samples beyond [-1, 1] are
// clamped and counted, and samples that are not finite numbers are written as silence.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tf {

enum class WavFormat {
    Pcm8,   // unsigned 8-bit PCM
    Pcm16,  // signed 16-bit PCM (the usual choice)
    Float32 // IEEE float, lossless for our samples
};

class WavWriter {
public:
    // The whole file as bytes: RIFF header, fmt chunk, data chunk (padded to an even length). `clipped`
    // (optional) receives how many samples were beyond [-1, 1] (integer formats). Throws
    // std::invalid_argument when the sample count is not a multiple of `channels` or the data does not fit
    // a WAV file.
    static std::vector<uint8_t> Encode(const std::vector<float>& samples, int channels, int sampleRate,
                                       WavFormat format = WavFormat::Pcm16, size_t* clipped = nullptr);
};

} // namespace tf
