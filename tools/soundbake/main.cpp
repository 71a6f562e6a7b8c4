// soundbake RECIPE.json OUT.wav: renders one synthesizer recipe and writes it as a 32-bit float WAV (lossless
// for the rendered samples, so a baked clip plays exactly what the recipe renders).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/platform/CommandLine.h"

int main(int argc, char** argv) {
    std::string recipeFile, outFile;
    CLI::App app("Renders one synthesizer recipe to a 32-bit float WAV.", "soundbake");
    tf::CommandLine::AddVersion(app, "soundbake");
    app.add_option("RECIPE", recipeFile, "The recipe")->required()->type_name("RECIPE.json");
    app.add_option("OUT", outFile, "The WAV to write")->required()->type_name("OUT.wav");
    if (auto code = tf::CommandLine::Parse(app, argc, argv)) return *code;
    try {
        const tf::SynthRecipe recipe = tf::SynthRecipe::FromFile(recipeFile);
        const tf::AudioClip clip = tf::Synth::Render(recipe);
        const std::filesystem::path out(outFile);
        if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
        clip.SaveWav(out.string(), tf::WavFormat::Float32);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundbake: %s\n", e.what());
        return 1;
    }
    return 0;
}
