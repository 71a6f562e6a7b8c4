/*
 * Builds a WAV file in memory and then writes it out in one go. Encode puts 44 header bytes first,
 * with sizes worked out from the sample count, and appends the samples as 16-bit values; Write
 * adds only the file output. The Put helpers emit the low byte first on any machine, as RIFF
 * requires.
 */
#include "musicbake/WavWriter.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace tf {

namespace {

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

} // namespace

std::vector<uint8_t> WavWriter::Encode(const std::vector<float>& samples, int channels, int sampleRate,
                                       size_t* clipped) {
    if (channels <= 0 || samples.size() % size_t(channels) != 0)
        throw std::invalid_argument("sample count does not match the channel count");
    const uint64_t dataBytes = uint64_t(samples.size()) * 2;
    // The RIFF size field must hold 36 + dataBytes in 32 bits: 4 bytes for WAVE, 24 for the fmt
    // chunk and 8 for the data chunk's header.
    if (dataBytes > 0xFFFFFFFFull - 36) throw std::invalid_argument("audio too long for a WAV file");

    std::vector<uint8_t> b;
    b.reserve(size_t(44 + dataBytes));
    PutTag(b, "RIFF");
    Put32(b, uint32_t(36 + dataBytes));
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1); // PCM
    Put16(b, uint16_t(channels));
    Put32(b, uint32_t(sampleRate));
    Put32(b, uint32_t(sampleRate * channels * 2));
    Put16(b, uint16_t(channels * 2));
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, uint32_t(dataBytes));
    size_t over = 0;
    for (float s : samples) {
        // NaN and infinities become silence and are not counted as clipped.
        double v = std::isfinite(s) ? double(s) : 0.0;
        if (v > 1.0 || v < -1.0) {
            ++over;
            v = v > 0 ? 1.0 : -1.0;
        }
        // Scaling by 32767 keeps both ends within int16_t: 1.0 gives 32767 and -1.0 gives -32767.
        Put16(b, uint16_t(int16_t(std::lround(v * 32767.0))));
    }
    if (clipped) *clipped = over;
    return b;
}

void WavWriter::Write(const std::string& path, const std::vector<float>& samples, int channels,
                      int sampleRate, size_t* clipped) {
    const std::vector<uint8_t> bytes = Encode(samples, channels, sampleRate, clipped);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error(path + ": cannot write the file");
}

} // namespace tf
