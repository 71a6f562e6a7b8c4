// musicbake: renders a JSON score to a seamless 48 kHz stereo loop (see docs/assets.md): Ogg Vorbis for
// OUT.ogg (what the build bakes), a 16-bit WAV otherwise.
//   musicbake SCORE.json OUT.ogg|OUT.wav --soundfont FILE.sf2 [--help] [--version]
#include "engine/audio/WavWriter.h"
#include "engine/platform/CommandLine.h"
#include "musicbake/LoopStitcher.h"
#include "musicbake/MusicRenderer.h"
#include "musicbake/OggWriter.h"
#include "musicbake/Score.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 48000; // the game's mixing rate
constexpr int kChannels = 2;
constexpr int kOggLoopContext = 8192; // frames of wrap-around the encoder sees on each side of the seam
constexpr float kOggQuality = 0.4f;   // Vorbis VBR, about 128 kbit/s: clean at the game's music level

} // namespace

int main(int argc, char** argv) {
    std::string input, output, soundfont;
    CLI::App app(
        "Renders a JSON score to a seamless 48 kHz stereo loop: a 16-bit WAV, or Ogg Vorbis when OUT "
        "ends in .ogg.",
        "musicbake");
    tf::CommandLine::AddVersion(app, "musicbake");
    app.add_option("SCORE", input, "The score")->required()->type_name("SCORE.json");
    app.add_option("OUT", output, "The output file")->required()->type_name("OUT.wav|OUT.ogg");
    app.add_option("--soundfont", soundfont, "General MIDI soundfont")->required()->type_name("FILE.sf2");
    if (auto code = tf::CommandLine::Parse(app, argc, argv)) return *code;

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
        const bool ogg = output.size() > 4 && output.compare(output.size() - 4, 4, ".ogg") == 0;
        if (ogg) {
            tf::OggWriter::Write(output, audio, kChannels, kSampleRate, kOggQuality, &clipped,
                                 kOggLoopContext);
        } else {
            const std::vector<uint8_t> wav =
                tf::WavWriter::Encode(audio, kChannels, kSampleRate, tf::WavFormat::Pcm16, &clipped);
            std::ofstream file(output, std::ios::binary);
            file.write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
            if (!file) throw std::runtime_error(output + ": cannot write the file");
        }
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
