// soundbake RECIPE.json OUT.wav: renders one synthesizer recipe and writes it as a 32-bit float WAV (lossless
// for the rendered samples, so a baked clip plays exactly what the recipe renders).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipe.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundbake RECIPE.json OUT.wav\n");
        return 2;
    }
    try {
        const tf::SynthRecipe recipe = tf::SynthRecipe::FromFile(argv[1]);
        const tf::AudioClip clip = tf::Synth::Render(recipe);
        const std::filesystem::path out(argv[2]);
        if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
        clip.SaveWav(out.string(), tf::WavFormat::Float32);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundbake: %s\n", e.what());
        return 1;
    }
    return 0;
}
