// musicbake: renders a JSON score to a seamless 48 kHz stereo 16-bit WAV loop (see docs/assets.md).
//   musicbake SCORE.json OUT.wav --soundfont FILE.sf2
#include "musicbake/LoopStitcher.h"
#include "musicbake/MusicRenderer.h"
#include "musicbake/Score.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/WavWriter.h"

namespace {

constexpr int kSampleRate = 48000; // the game's mixing rate
constexpr int kChannels = 2;

int Usage(const char* message) {
    std::fprintf(stderr, "musicbake: %s\nusage: musicbake SCORE.json OUT.wav --soundfont FILE.sf2\n",
                 message);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string input, output, soundfont;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--soundfont") {
            if (i + 1 >= argc) return Usage("--soundfont needs a file");
            soundfont = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage(("unknown option " + arg).c_str());
        } else if (input.empty()) {
            input = arg;
        } else if (output.empty()) {
            output = arg;
        } else {
            return Usage("too many arguments");
        }
    }
    if (input.empty() || output.empty() || soundfont.empty())
        return Usage("need a score, an output file and --soundfont");

    try {
        const auto start = std::chrono::steady_clock::now();
        const tf::Score score = tf::Score::Load(input);
        tf::MusicRenderer renderer(soundfont, kSampleRate);
        std::vector<float> audio = renderer.Render(score);
        const long long loop = renderer.LoopFrames(score);
        const long long tail = renderer.TailFrames(score);
        // Full weight for the first half of the tail, a fade over the second half.
        tf::LoopStitcher::Fold(audio, kChannels, size_t(loop), size_t(tail / 2));
        size_t clipped = 0;
        const std::vector<uint8_t> wav =
            tf::WavWriter::Encode(audio, kChannels, kSampleRate, tf::WavFormat::Pcm16, &clipped);
        std::ofstream file(output, std::ios::binary);
        file.write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
        if (!file) throw std::runtime_error(output + ": cannot write the file");
        if (clipped > 0)
            std::fprintf(stderr, "musicbake: warning: %s: %zu samples clipped; lower \"gain\" in the score\n",
                         input.c_str(), clipped);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("musicbake: %s -> %s: %.2f s loop (%lld frames), %zu tracks (%.0f ms)\n", input.c_str(),
                    output.c_str(), double(loop) / kSampleRate, loop, score.tracks.size(), ms);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "musicbake: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
