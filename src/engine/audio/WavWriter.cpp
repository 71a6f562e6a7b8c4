/*
 * Encodes float samples as a complete WAV file in memory: a 44-byte header, the samples, and a
 * padding byte if needed. Encode works out all sizes before writing, so the header never has to be
 * patched, and the Put helpers append byte by byte.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace tf {

namespace {

// Shifts put the low byte first on any machine, as WAV requires: 0x1234 becomes 34 12.
void WavWriterPut16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void WavWriterPut32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}
void WavWriterPutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

constexpr uint16_t kWavFormatPcm = 1;
constexpr uint16_t kWavFormatFloat = 3;

} // namespace

std::vector<uint8_t> WavWriter::Encode(const std::vector<float>& samples, int channels, int sampleRate,
                                       WavFormat format, size_t* clipped) {
    // The channel test comes first so that the modulo never divides by zero. No samples at all is
    // valid and gives just the header.
    if (channels <= 0 || samples.size() % static_cast<size_t>(channels) != 0)
        throw std::invalid_argument("sample count does not match the channel count");
    const uint16_t bits = format == WavFormat::Pcm8 ? 8 : format == WavFormat::Pcm16 ? 16 : 32;
    const uint64_t dataBytes = static_cast<uint64_t>(samples.size()) * (bits / 8);
    // Leaves room for the 36 header bytes and one padding byte added to the RIFF size below, which
    // must fit 32 bits.
    if (dataBytes > 0xFFFFFFFFull - 37) throw std::invalid_argument("audio too long for a WAV file");
    const uint32_t dataSize = static_cast<uint32_t>(dataBytes);
    const uint16_t blockAlign = static_cast<uint16_t>(channels * bits / 8);

    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(dataBytes) + 45);
    WavWriterPutTag(out, "RIFF");
    // The padding byte counts here but not in the data size: three Pcm8 samples give 40 here and 3
    // there.
    WavWriterPut32(out, 36 + dataSize + (dataSize & 1));
    WavWriterPutTag(out, "WAVE");
    WavWriterPutTag(out, "fmt ");
    WavWriterPut32(out, 16);
    WavWriterPut16(out, format == WavFormat::Float32 ? kWavFormatFloat : kWavFormatPcm);
    WavWriterPut16(out, static_cast<uint16_t>(channels));
    WavWriterPut32(out, static_cast<uint32_t>(sampleRate));
    WavWriterPut32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
    WavWriterPut16(out, blockAlign);
    WavWriterPut16(out, bits);
    WavWriterPutTag(out, "data");
    WavWriterPut32(out, dataSize);
    size_t over = 0;
    for (float s : samples) {
        if (format == WavFormat::Float32) {
            uint32_t u;
            std::memcpy(&u, &s, sizeof u);
            WavWriterPut32(out, u);
            continue;
        }
        // NaN and infinities become silence and are not counted as clipped.
        float c = std::isfinite(s) ? s : 0.0f;
        if (c > 1.0f || c < -1.0f) ++over;
        c = std::clamp(c, -1.0f, 1.0f);
        if (format == WavFormat::Pcm8) {
            out.push_back(static_cast<uint8_t>(std::clamp(std::lround(c * 128.0f) + 128, 0L, 255L)));
        } else {
            // 1.0 scales to 32768, one too many for 16 bits, so it is stored as 32767 without
            // counting as clipped.
            const long v = std::clamp(std::lround(c * 32768.0f), -32768L, 32767L);
            WavWriterPut16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
        }
    }
    if (dataSize & 1) out.push_back(0);
    if (clipped) *clipped = over;
    return out;
}

} // namespace tf
