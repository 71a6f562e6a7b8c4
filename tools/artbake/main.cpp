// artbake: bakes one SVG character or prop into sprites, an atlas and a manifest (see docs/assets.md).
//   artbake INPUT.svg OUT_DIR [--scale PX_PER_UNIT] [--margin PX] [--sidecar FILE] [--parts a,b,c]
//           [--source NAME] [--help] [--version]
// Without --sidecar, INPUT.bake.json next to the SVG is read when it exists.
#include "artbake/ArtBaker.h"
#include "engine/platform/CommandLine.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <sstream>
#include <string>

// Command line values are collected in `cli`, apart from the sidecar's, so that MergeFrom can
// combine the two once the file is loaded. The exit code is 0 on success, 1 when loading, baking
// or writing throws, and otherwise the one the parser returns.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string input, outDir, sidecar, source, parts;
    tf::ArtBakeOptions cli;
    double scale = 0;
    int margin = 0;
    CLI::App app("Bakes one SVG character or prop into sprites, an atlas and a manifest.", "artbake");
    tf::CommandLine::AddVersion(app, "artbake");
    app.add_option("INPUT", input, "The SVG file")->required()->type_name("INPUT.svg");
    app.add_option("OUT_DIR", outDir, "The output folder")->required();
    auto* scaleOpt = app.add_option("--scale", scale, "Pixels per SVG unit (overrides the sidecar)")
                         ->type_name("PX_PER_UNIT")
                         ->check(CLI::PositiveNumber);
    auto* marginOpt = app.add_option("--margin", margin, "Transparent pixels around each trimmed part")
                          ->type_name("PX")
                          ->check(CLI::NonNegativeNumber);
    app.add_option("--sidecar", sidecar, "Bake options (default: INPUT.bake.json next to the SVG)")
        ->type_name("FILE");
    app.add_option("--parts", parts, "Groups that must exist, comma-separated")->type_name("a,b,c");
    app.add_option("--source", source, "The name the manifest records (default: INPUT)")->type_name("NAME");
    // A code from the parser ends the run here, before the sidecar or the SVG is looked at.
    if (auto code = tf::CommandLine::Parse(app, argc, argv)) return *code;
    // The counts tell a given option from an untouched default. `--margin 0` is a valid request
    // that the value 0 alone could not show, so MergeFrom receives marginGiven as well.
    if (scaleOpt->count() > 0) cli.scale = scale;
    const bool marginGiven = marginOpt->count() > 0;
    if (marginGiven) cli.margin = margin;
    // Empty pieces are dropped but blanks are kept: "body,,head" gives body and head, while "body,
    // head" gives a second name that starts with a space.
    std::istringstream list(parts);
    for (std::string part; std::getline(list, part, ',');)
        if (!part.empty()) cli.requiredParts.push_back(part);

    try {
        const auto start = std::chrono::steady_clock::now();
        tf::ArtBakeOptions options;
        if (sidecar.empty()) {
            // Just the last extension is swapped, so art/hero.svg leads to art/hero.bake.json. The
            // guessed file may be absent, and the defaults then stand; a path given with --sidecar
            // goes to LoadSidecar without this test.
            fs::path guess = fs::path(input).replace_extension(".bake.json");
            if (fs::exists(guess)) sidecar = guess.string();
        }
        if (!sidecar.empty()) options = tf::ArtBakeOptions::LoadSidecar(sidecar);
        options.MergeFrom(cli, marginGiven);
        const tf::BakedArt art = tf::ArtBaker(options).Bake(input, source.empty() ? input : source);
        tf::ArtBaker::Write(art, outDir);
        // The time covers loading the sidecar, baking and writing, but not parsing the command
        // line.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("artbake: %s -> %s: %zu sprites, atlas %d x %d (%.0f ms)\n", input.c_str(),
                    outDir.c_str(), art.sprites.size(), art.atlas.Width(), art.atlas.Height(), ms);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artbake: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
