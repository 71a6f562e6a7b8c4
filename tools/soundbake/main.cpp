// soundbake RECIPE.json OUT.wav [--ogg-from SECONDS]: renders one synthesizer recipe. A sound shorter than
// SECONDS is written as a 32-bit float WAV (lossless for the rendered samples, so a baked clip plays exactly
// what the recipe renders, and it starts without decoding); a longer one as Ogg Vorbis next to it (OUT.ogg,
// about a twentieth of the float WAV), which the game decodes once when it loads the sound. The other file
// of the pair is removed, so a sound never has two bakes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/platform/CommandLine.h"
#include "musicbake/OggWriter.h"

namespace {
constexpr float kSoundOggQuality = 0.4f; // libvorbis's scale; about 64 kbit/s for mono 48 kHz
}

int main(int argc, char** argv) {
    std::string recipeFile, outFile;
    double oggFrom = 0.0;
    CLI::App app("Renders one synthesizer recipe to a 32-bit float WAV, or a long one to Ogg Vorbis.",
                 "soundbake");
    tf::CommandLine::AddVersion(app, "soundbake");
    app.add_option("RECIPE", recipeFile, "The recipe")->required()->type_name("RECIPE.json");
    app.add_option("OUT", outFile, "The WAV to write (a long sound: the same name ending in .ogg)")
        ->required()
        ->type_name("OUT.wav");
    app.add_option("--ogg-from", oggFrom, "Sounds at least this long are written as Ogg Vorbis (0: never)")
        ->type_name("SECONDS")
        ->check(CLI::NonNegativeNumber);
    if (auto code = tf::CommandLine::Parse(app, argc, argv)) return *code;
    try {
        const tf::SynthRecipe recipe = tf::SynthRecipe::FromFile(recipeFile);
        const tf::AudioClip clip = tf::Synth::Render(recipe);
        const std::filesystem::path wav(outFile);
        std::filesystem::path ogg = wav;
        ogg.replace_extension(".ogg");
        if (wav.has_parent_path()) std::filesystem::create_directories(wav.parent_path());
        const bool asOgg = oggFrom > 0.0 && clip.Length() >= oggFrom && !clip.Empty();
        if (asOgg)
            tf::OggWriter::Write(ogg.string(), clip.Samples(), clip.Channels(), clip.SampleRate(),
                                 kSoundOggQuality);
        else
            clip.SaveWav(wav.string(), tf::WavFormat::Float32);
        std::filesystem::remove(asOgg ? wav : ogg);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundbake: %s\n", e.what());
        return 1;
    }
    return 0;
}
