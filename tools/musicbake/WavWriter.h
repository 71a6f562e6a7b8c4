#pragma once
// 16-bit PCM WAV files from float samples (-1..1, interleaved).
#include <cstdint>
#include <string>
#include <vector>

namespace tf {

class WavWriter {
public:
    // The whole file as bytes: RIFF header, fmt chunk (PCM 16-bit), data chunk. Samples beyond -1..1 are
    // clipped; `clipped` (optional) receives how many were.
    static std::vector<uint8_t> Encode(const std::vector<float>& samples, int channels, int sampleRate,
                                       size_t* clipped = nullptr);
    // Writes Encode() to `path`; throws std::runtime_error naming the file.
    static void Write(const std::string& path, const std::vector<float>& samples, int channels,
                      int sampleRate, size_t* clipped = nullptr);
};

} // namespace tf
