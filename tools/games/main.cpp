// timefront-games: the local game service. Players sign in, achievements and leaderboard scores are kept in
// SQLite under the user's data folder, and the achievements and leaderboard pages are served on 127.0.0.1 for
// the system browser, in the language the browser asks for (or ?hl=). The game starts it on first use when it
// is not running; it can be started by hand.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <pthread.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Application.h"
#include "tools/games/CatalogTexts.h"
#include "tools/games/GameCatalog.h"
#include "tools/games/GameServiceServer.h"

namespace fs = std::filesystem;

namespace {

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

std::string DefaultDatabase() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = xdg && *xdg     ? fs::path(xdg)
                    : home && *home ? fs::path(home) / ".local" / "share"
                                    : fs::path(".");
    return (base / "timefront-games" / "games.db").string();
}

// The game's achievements file: TIMEFRONT_DATA_DIR, then the installed share folder next to the program.
std::string DefaultCatalog() {
    std::vector<fs::path> tries;
    if (const char* dir = std::getenv("TIMEFRONT_DATA_DIR"); dir && *dir) tries.push_back(fs::path(dir));
    tries.push_back(ExecutableDir() / ".." / "share" / "timefront" / "data");
    for (const auto& t : tries) {
        fs::path file = t / "persistence" / "achievements.json";
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file.string();
    }
    return "";
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "timefront-games: the local game service of Timefront (sign-in, achievements, leaderboards)"};
    app.set_version_flag("--version", "timefront-games " + tf::Application::Version());
    int port = 47650;
    std::string database = DefaultDatabase();
    std::string catalog;
    std::string strings;
    double idleExit = 0;
    app.add_option("--port", port, "TCP port on 127.0.0.1 (0 picks a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--db", database, "SQLite file of the players' progress")->capture_default_str();
    app.add_option("--catalog", catalog, "the game's achievements file (data/persistence/achievements.json)");
    app.add_option(
        "--strings", strings,
        "the game's string tables, a folder per language (default: strings/ of the catalogue's data "
        "folder)");
    app.add_option("--idle-exit", idleExit, "quit after this many seconds without a request (0: never)")
        ->check(CLI::Range(0.0, 1e7));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (catalog.empty()) catalog = DefaultCatalog();
    if (catalog.empty()) {
        std::fprintf(stderr, "timefront-games: no achievements file found; pass --catalog FILE\n");
        return 2;
    }
    // SIGINT and SIGTERM stop the server from a thread of their own.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        std::error_code ec;
        fs::create_directories(fs::path(database).parent_path(), ec);
        // The titles are the game's own texts in every language: data/persistence/achievements.json names
        // them in data/strings/<language>/.
        if (strings.empty()) strings = (fs::path(catalog).parent_path().parent_path() / "strings").string();
        tf::games::GameCatalog games = tf::games::GameCatalog::Load(catalog);
        tf::games::CatalogTexts texts = tf::games::CatalogTexts::Load(strings);
        texts.Check(games, catalog);
        tf::games::GameServiceServer server(std::move(games), std::move(texts), database,
                                            tf::Application::Version());
        int bound = server.Bind(port);
        if (bound < 0) {
            std::fprintf(stderr, "timefront-games: cannot listen on 127.0.0.1:%d (in use?)\n", port);
            return 3;
        }
        std::printf("timefront-games listening on http://127.0.0.1:%d\n", bound);
        std::fflush(stdout);
        std::thread signals([&server, stopSignals] {
            int sig = 0;
            sigwait(&stopSignals, &sig);
            server.Stop();
        });
        signals.detach();
        server.Run(idleExit);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "timefront-games: %s\n", e.what());
        return 2;
    }
}
