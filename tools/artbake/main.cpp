// artbake: bakes one SVG character or prop into sprites, an atlas and a manifest (see docs/assets.md).
//   artbake INPUT.svg OUT_DIR [--scale PX_PER_UNIT] [--margin PX] [--sidecar FILE] [--parts a,b,c]
//           [--source NAME]
// Without --sidecar, INPUT.bake.json next to the SVG is read when it exists.
#include "artbake/ArtBaker.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

// Returns 2 so that main can pass the result straight on as its exit code; 1 is kept for a bake
// that fails after the arguments were accepted.
int Usage(const char* message) {
    std::fprintf(stderr,
                 "artbake: %s\nusage: artbake INPUT.svg OUT_DIR [--scale PX_PER_UNIT] [--margin PX] "
                 "[--sidecar FILE] [--parts a,b,c] [--source NAME]\n",
                 message);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string input, outDir, sidecar, source;
    tf::ArtBakeOptions cli;
    // Set once --margin appears and handed to MergeFrom, so a margin typed on the command line can
    // be told from one left at its initial value.
    bool marginGiven = false;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // Takes the argument after the current one and moves i past it, so the loop does not
            // read it again as an argument of its own. It takes whatever stands there, so
            // "--margin -3" reaches the range check below and not the unknown-option branch.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--scale") {
                cli.scale = std::stod(value());
                // Written as a negation so that NaN, which std::stod accepts as text, is refused
                // as well.
                if (!(*cli.scale > 0)) throw std::invalid_argument("--scale must be above 0");
            } else if (arg == "--margin") {
                cli.margin = std::stoi(value());
                marginGiven = true;
                if (cli.margin < 0) throw std::invalid_argument("--margin must be >= 0");
            } else if (arg == "--sidecar") {
                sidecar = value();
            } else if (arg == "--source") {
                source = value();
            } else if (arg == "--parts") {
                std::istringstream list(value());
                // Empty pieces are dropped, so "a,,b" gives a and b; a second --parts adds to the
                // same list.
                for (std::string part; std::getline(list, part, ',');)
                    if (!part.empty()) cli.requiredParts.push_back(part);
            } else if (!arg.empty() && arg[0] == '-') {
                throw std::invalid_argument("unknown option " + arg);
            } else if (input.empty()) {
                input = arg;
            } else if (outDir.empty()) {
                outDir = arg;
            } else {
                throw std::invalid_argument("too many arguments");
            }
        }
    } catch (const std::exception& e) {
        return Usage(e.what());
    }
    if (input.empty() || outDir.empty()) return Usage("need an input SVG and an output folder");

    try {
        const auto start = std::chrono::steady_clock::now();
        tf::ArtBakeOptions options;
        if (sidecar.empty()) {
            // "art/hero.svg" leads to "art/hero.bake.json". Only this guessed file may be absent;
            // a path given with --sidecar goes straight to LoadSidecar.
            fs::path guess = fs::path(input).replace_extension(".bake.json");
            if (fs::exists(guess)) sidecar = guess.string();
        }
        // The sidecar has to be loaded before the merge, because this assignment replaces the
        // whole options object and would discard anything merged earlier.
        if (!sidecar.empty()) options = tf::ArtBakeOptions::LoadSidecar(sidecar);
        options.MergeFrom(cli, marginGiven);
        const tf::BakedArt art = tf::ArtBaker(options).Bake(input, source.empty() ? input : source);
        tf::ArtBaker::Write(art, outDir);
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
