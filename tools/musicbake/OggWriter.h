#pragma once
// Ogg Vorbis files from float samples (-1..1, interleaved), through libvorbisenc's variable bit rate. The
// baked music ships this way: about a tenth of the 16-bit WAV, with nothing heard lost at the game's mix
// level (docs/performance.md).
#include <string>
#include <vector>

namespace tf {

class OggWriter {
public:
    // Quality -0.1 .. 1 (libvorbis's scale; 0.4 is about 128 kbit/s for stereo 48 kHz). Samples beyond -1..1
    // are clipped first; `clipped` (optional) receives how many were. Throws std::runtime_error naming the
    // file.
    // With `loopContext` > 0 the samples are a seamless loop: the encoder also sees `loopContext` frames of
    // the loop's end before its start and of its start after its end, so the lossy coding treats the seam
    // like any other point of the music, and the file's comments "TIMEFRONT_SKIP" and "TIMEFRONT_FRAMES" tell
    // the decoder (AudioClip::FromOgg) which frames are the loop.
    static void Write(const std::string& path, const std::vector<float>& samples, int channels,
                      int sampleRate, float quality = 0.4f, size_t* clipped = nullptr, int loopContext = 0);
};

} // namespace tf
