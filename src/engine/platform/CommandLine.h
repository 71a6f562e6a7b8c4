#pragma once
// CommandLine: what every Timefront program's command line shares (timefront, timefront-sim, the bakers). The
// options themselves are CLI11's; this adds --version (from the project VERSION) and one way to end a parse:
// --help and --version print to stdout and exit 0; a bad argument prints "<program>: <reason>" and a pointer
// to
// --help on stderr and exits 2. Header-only, so the bakers use it without linking the engine.
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string>

#include "engine/core/Version.h"

namespace tf {

class CommandLine {
public:
    static constexpr int kBadArguments = 2;

    // "<program> <version>", the --version line.
    static std::string VersionLine(const std::string& program) { return program + " " + TF_VERSION_STRING; }

    // Adds --version to `app` (named `program`).
    static void AddVersion(CLI::App& app, const std::string& program) {
        app.set_version_flag("--version", VersionLine(program), "Print the version and exit");
    }

    // Parses; nullopt means go on, a value is the exit code to return now.
    static std::optional<int> Parse(CLI::App& app, int argc, char** argv) {
        try {
            app.parse(argc, argv);
        } catch (const CLI::CallForHelp&) {
            std::cout << app.help();
            return 0;
        } catch (const CLI::CallForAllHelp&) {
            std::cout << app.help("", CLI::AppFormatMode::All);
            return 0;
        } catch (const CLI::CallForVersion& e) {
            std::cout << e.what() << "\n";
            return 0;
        } catch (const CLI::ParseError& e) {
            return Fail(app, e.what());
        }
        return std::nullopt;
    }

    // A bad command line found after parsing: the same message form and exit code, one line on stderr.
    static int Fail(const CLI::App& app, const std::string& reason) {
        std::cerr << app.get_name() << ": " << reason << " (see '" << app.get_name() << " --help')\n";
        return kBadArguments;
    }
};

} // namespace tf
