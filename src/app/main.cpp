// timefront: the game in a window (or offscreen for smoke tests).
//
//   timefront [--fullscreen] [--size WxH] [--scene NAME] [--frames N] [--headless-frames N]
//             [--screenshot FILE] [--help] [--version]
//
// Opens the window from data/app/settings.json (title, size, steps per frame, the first scene), gives the
// World the engine's systems (EngineSystems: physics, animation, audio through the sound card, the renderer
// on the window), loads --scene, else the settings' "firstScene", else the first registered scene, and runs
// until quit. --frames N stops after N frames in the window; --headless-frames N runs N frames offscreen (one
// 60 Hz step each) with dummy audio; --screenshot FILE saves the last of those frames as PNG. Bad arguments
// exit 2, a failed start 1. Every log line also goes to timefront.log in the save folder (rotated).
//
// In the browser (an emscripten build, docs/web.md) the page runs one frame per animation callback of the
// browser (emscripten_set_main_loop_arg) instead of the loop, plays offline (no game service), copies the
// save folder to the browser's lasting storage shortly after the store writes, and shows the page a few test
// hooks (tf_web_state, tf_web_frame_ms).
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/DataError.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/ProcessMemory.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/harness/SceneSetup.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/services/LocalGameServices.h"
#include "game/rules/persistence/SaveManager.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/audiocomp/AudioClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/harness/StateDump.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#else
#include "engine/services/LocalGameServices.h"
#endif

namespace {

struct Settings {
    std::string title = "Timefront";
    int width = 0;
    int height = 0;
    int maxStepsPerFrame = 0;
    std::string firstScene; // empty: the scene with build index 0
    int gameServicePort = 47650;
    bool gameServiceAutoStart = true; // start timefront-games when it does not answer
    int gameServiceIdleExit = 600;    // seconds the started service waits for requests before it quits
};

// A whole number from 1 to `max` (steps a frame may catch up, seconds an idle service waits).
int PositiveInt(const nlohmann::json& doc, const char* key, const std::string& file, int64_t max) {
    const std::string expected = "a whole number from 1 to " + std::to_string(max);
    auto it = doc.find(key);
    if (it == doc.end()) throw tf::DataError(file, key, expected, "nothing");
    if (!it->is_number_integer() || it->get<int64_t>() <= 0 || it->get<int64_t>() > max)
        throw tf::DataError(file, key, expected, it->dump());
    return static_cast<int>(it->get<int64_t>());
}

// The largest window side: wider than any screen, well inside what the renderer's textures take.
constexpr int64_t kLargestWindowSide = 16384;

Settings LoadSettings(const std::string& file) {
    const nlohmann::json doc = tf::ReadJsonFile(file);
    Settings s;
    if (auto it = doc.find("title"); it != doc.end()) {
        if (!it->is_string()) throw tf::DataError(file, "title", "a text", it->dump());
        s.title = it->get<std::string>();
    }
    auto size = doc.find("windowSize");
    const auto side = [](const nlohmann::json& v) {
        return v.is_number_integer() && v.get<int64_t>() > 0 && v.get<int64_t>() <= kLargestWindowSide;
    };
    if (size == doc.end() || !size->is_array() || size->size() != 2 || !side((*size)[0]) || !side((*size)[1]))
        throw tf::DataError(file, "windowSize",
                            "[width, height] in whole points from 1 to " + std::to_string(kLargestWindowSide),
                            size == doc.end() ? "nothing" : size->dump());
    s.width = (*size)[0].get<int>();
    s.height = (*size)[1].get<int>();
    s.maxStepsPerFrame = PositiveInt(doc, "maxStepsPerFrame", file, 100);
    if (auto it = doc.find("firstScene"); it != doc.end()) {
        if (!it->is_string() || it->get<std::string>().empty())
            throw tf::DataError(file, "firstScene", "a scene name", it->dump());
        s.firstScene = it->get<std::string>();
    }
    if (auto it = doc.find("gameService"); it != doc.end()) {
        if (!it->is_object()) throw tf::DataError(file, "gameService", "an object", it->dump());
        auto port = it->find("port");
        if (port == it->end() || !port->is_number_integer() || port->get<int64_t>() < 1 ||
            port->get<int64_t>() > 65535)
            throw tf::DataError(file, "gameService/port", "a port from 1 to 65535",
                                port == it->end() ? "nothing" : port->dump());
        s.gameServicePort = port->get<int>();
        if (auto a = it->find("autoStart"); a != it->end()) {
            if (!a->is_boolean())
                throw tf::DataError(file, "gameService/autoStart", "true or false", a->dump());
            s.gameServiceAutoStart = a->get<bool>();
        }
        s.gameServiceIdleExit = PositiveInt(*it, "idleExit", file + ": gameService", 86400);
    }
    return s;
}

#ifndef __EMSCRIPTEN__
// The local game service's program: installed beside timefront, or in the build tree's tools/games/.
std::string GameServiceProgram() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    for (const fs::path& p :
         {self.parent_path() / "timefront-games",
          self.parent_path().parent_path().parent_path() / "tools" / "games" / "timefront-games"})
        if (fs::is_regular_file(p, ec)) return p.string();
    return "";
}

// The local player's name at the game service: the login name, else a plain one.
std::string LocalPlayerName() {
    for (const char* var : {"USER", "LOGNAME"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "Player";
}
#endif

bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto part = [](std::string_view t, int& out) {
        const auto r = std::from_chars(t.data(), t.data() + t.size(), out);
        return r.ec == std::errc() && r.ptr == t.data() + t.size() && out > 0;
    };
    return part(std::string_view(text).substr(0, x), w) && part(std::string_view(text).substr(x + 1), h);
}

constexpr int kLogFilesKept = 5; // timefront.log and four older ones in the save folder

#ifdef __EMSCRIPTEN__
// Everything the page's frames use lives here, made once and never destroyed: the browser calls WebFrame
// until the page goes away.
struct WebGame {
    std::unique_ptr<tf::Platform> platform;
    std::unique_ptr<tf::World> world;
    std::unique_ptr<tf::SceneManager> scenes;
    std::unique_ptr<tf::EngineSystems> engine;
    std::unique_ptr<tf::GameLoop> loop;
    double lastMs = 0;
    std::uint64_t syncedCommits = 0;
    // The game's own time per frame (events, steps, drawing; not the wait for the browser), averaged over
    // recent frames: the browser test reads it.
    double cpuMsAverage = 0;
    long long frames = 0;
    std::string stateText; // the last tf_web_state answer (the page reads it before the next call)
};
WebGame* gWebGame = nullptr;

void WebFrame(void* arg) {
    auto* game = static_cast<WebGame*>(arg);
    const double now = emscripten_get_now();
    const double real = game->lastMs > 0 ? (now - game->lastMs) / 1000.0 : 0.0;
    game->lastMs = now;
    try {
        game->loop->Frame(real);
    } catch (const std::exception& e) {
        tf::Log::Error(std::string("timefront: ") + e.what());
        emscripten_cancel_main_loop();
        EM_ASM({
            if (Module.onGameStopped) Module.onGameStopped();
        });
        return;
    }
    const double cpu = emscripten_get_now() - now;
    ++game->frames;
    game->cpuMsAverage +=
        (cpu - game->cpuMsAverage) / static_cast<double>(std::min<long long>(game->frames, 120));
    // The store wrote: the page copies the save folder to lasting storage (debounced there, and again when
    // the page is hidden).
    if (const std::uint64_t commits = tf::Store::FileCommits(); commits != game->syncedCommits) {
        game->syncedCommits = commits;
        EM_ASM({
            if (Module.saveChanged) Module.saveChanged();
        });
    }
    if (tf::Application::QuitRequested()) {
        // A page cannot close itself: the game stops and the page says so.
        emscripten_cancel_main_loop();
        EM_ASM({
            if (Module.onGameStopped) Module.onGameStopped();
        });
    }
}
#endif

} // namespace

#ifdef __EMSCRIPTEN__
// Test hooks for the page (the browser test): the World's state dump (the harness's, with the HUD's controls
// and the match's sides) as JSON, and the game's CPU time per frame.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tf_web_state() {
    if (!gWebGame) return "{}";
    gWebGame->stateText = tf::StateDump::Make(*gWebGame->world, false).dump();
    return gWebGame->stateText.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE double tf_web_frame_ms() {
    return gWebGame ? gWebGame->cpuMsAverage : 0.0;
}
// The screen rectangle of the active control named `name` on a screen-space canvas, as JSON
// {"x", "y", "w", "h", "cx", "cy"} in screen pixels (y up), or "null": the browser test taps menus with it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tf_web_control(const char* name) {
    if (!gWebGame) return "null";
    nlohmann::json out;
    if (tf::GameObject* o = gWebGame->world->Find(name))
        if (auto* rect = o->GetComponent<tf::RectTransform>())
            if (tf::Canvas* canvas = rect->GetCanvas(); canvas && canvas->InScreenSpace()) {
                canvas->Rebuild();
                float minX = 0, minY = 0, maxX = 0, maxY = 0;
                bool first = true;
                for (const tf::Vec3& p : rect->GetWorldCorners()) {
                    minX = first ? p.x : std::min(minX, p.x);
                    maxX = first ? p.x : std::max(maxX, p.x);
                    minY = first ? p.y : std::min(minY, p.y);
                    maxY = first ? p.y : std::max(maxY, p.y);
                    first = false;
                }
                out = {{"x", minX},
                       {"y", minY},
                       {"w", maxX - minX},
                       {"h", maxY - minY},
                       {"cx", (minX + maxX) / 2},
                       {"cy", (minY + maxY) / 2}};
            }
    gWebGame->stateText = out.dump();
    return gWebGame->stateText.c_str();
}
// The page could not fetch a piece of music (pre.js, Module.fetchLazyFile).
extern "C" EMSCRIPTEN_KEEPALIVE void tf_web_fetch_failed(const char* name) {
    tf::AudioClipLibrary::Default().FetchFailed(name);
}
#endif

int main(int argc, char** argv) {
    bool fullscreen = false, headless = false;
    int width = 0, height = 0, frames = 0;
    std::string scene, screenshot, size;

    CLI::App app("Timefront: a side-view battle strategy game. Plays in a window; the options below serve "
                 "smoke tests and screenshots.",
                 "timefront");
    tf::CommandLine::AddVersion(app, "timefront");
    app.add_flag("--fullscreen", fullscreen, "Start in fullscreen (F11 toggles)");
    app.add_option("--size", size, "Window size in points, e.g. 1920x1080")->type_name("WxH");
    app.add_option("--scene", scene, "Load this scene instead of the settings' first scene")
        ->type_name("NAME");
    auto* windowFrames = app.add_option_function<int>(
                                "--frames",
                                [&](int n) {
                                    frames = n;
                                    headless = false;
                                },
                                "Stop after N frames in the window")
                             ->type_name("N")
                             ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    auto* headlessFrames = app.add_option_function<int>(
                                  "--headless-frames",
                                  [&](int n) {
                                      frames = n;
                                      headless = true;
                                  },
                                  "Run N frames offscreen (one 60 Hz step each) with dummy audio")
                               ->type_name("N")
                               ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    auto* shot = app.add_option("--screenshot", screenshot,
                                "Save the last frame as PNG (needs --frames or "
                                "--headless-frames)")
                     ->type_name("FILE");
    (void)windowFrames;
    (void)headlessFrames;
    if (auto code = tf::CommandLine::Parse(app, argc, argv)) return *code;
    if (!size.empty() && !ParseSize(size, width, height))
        return tf::CommandLine::Fail(app, "--size wants WxH, e.g. 1920x1080");
    if (shot->count() > 0 && frames == 0)
        return tf::CommandLine::Fail(app, "--screenshot needs --frames or --headless-frames");

    tf::ProcessMemory::MapLargeBlocks(); // released atlases give their memory back (docs/performance.md)
    tf::Log::InstallCrashHandler();
    if (const std::string& saves = tf::Paths::SaveDir(); !saves.empty())
        tf::Log::OpenRotatingFile(saves, "timefront", kLogFilesKept);
    tf::Log::Info("timefront " + tf::Application::VersionString() + ": data " + tf::Paths::DataDir() +
                  ", baked " + tf::Paths::BakedDir() + ", saves " + tf::Paths::SaveDir());

    try {
        const std::string settingsPath = tf::Paths::DataDir() + "/app/settings.json";
        const Settings settings = LoadSettings(settingsPath);
        tf::RegisterEngineTypes();
        tf::RegisterAllScenes();
        tf::game::SaveManager::ApplyStoredLanguage(); // the player's language from the store, Chinese by
                                                      // default

        tf::PlatformOptions options;
        options.headless = headless;
        options.title = settings.title;
        options.width = width > 0 ? width : settings.width;
        options.height = height > 0 ? height : settings.height;
        options.fullscreen = fullscreen;
        options.audio = false; // the World's AudioSystem owns the sound card
#ifdef __EMSCRIPTEN__
        // The page: the window is the canvas at its size on the page (the shell makes it the whole screen;
        // SDL scales it by the device pixel ratio and follows resizes), music comes when first needed, and
        // one frame runs per browser animation callback, on objects that outlive main.
        {
            double cssW = 0, cssH = 0;
            if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) == EMSCRIPTEN_RESULT_SUCCESS &&
                cssW > 0 && cssH > 0) {
                options.width = static_cast<int>(cssW);
                options.height = static_cast<int>(cssH);
            }
        }
        tf::AudioClipLibrary::Default().SetFetcher([](const std::string& fileName, const std::string& path) {
            EM_ASM({ Module.fetchLazyFile(UTF8ToString($0), UTF8ToString($1)); }, fileName.c_str(),
                   path.c_str());
        });
        auto* game = new WebGame;
        gWebGame = game;
        game->platform = std::make_unique<tf::Platform>(options);
        game->world = std::make_unique<tf::World>();
        game->world->MakeCurrent();
        game->scenes = std::make_unique<tf::SceneManager>(*game->world);
        game->engine = std::make_unique<tf::EngineSystems>(*game->world, false, &game->platform->Device());
        if (scene.empty()) scene = settings.firstScene;
        if (!(scene.empty() ? game->scenes->LoadScene(0) : game->scenes->LoadScene(scene))) {
            tf::Log::Error("timefront: no scene named \"" + scene + "\" is registered");
            return 1;
        }
        game->loop = std::make_unique<tf::GameLoop>(*game->platform, *game->world, *game->engine->Render(),
                                                    settings.maxStepsPerFrame);
        game->syncedCommits = tf::Store::FileCommits();
        EM_ASM({
            if (Module.onGameStarted) Module.onGameStarted();
        });
        emscripten_set_main_loop_arg(WebFrame, game, 0, false);
        return 0;
#else
        tf::Platform platform(options);
        // The game service: a client of the local timefront-games, started on first use when it is not
        // running.
        {
            tf::LocalGameServices::Config services;
            services.port = settings.gameServicePort;
            services.player = LocalPlayerName();
            if (settings.gameServiceAutoStart) services.program = GameServiceProgram();
            services.programArgs = {"--catalog", tf::Paths::DataDir() + "/persistence/achievements.json",
                                    "--idle-exit", std::to_string(settings.gameServiceIdleExit)};
            tf::GameServices::Install(std::make_unique<tf::LocalGameServices>(services));
        }
        tf::World world;
        world.MakeCurrent();
        tf::SceneManager scenes(world);
        tf::EngineSystems engine(world, headless, &platform.Device());
        if (scene.empty()) scene = settings.firstScene;
        const bool loaded = scene.empty() ? scenes.LoadScene(0) : scenes.LoadScene(scene);
        if (!loaded) {
            tf::Log::Error("timefront: no scene named \"" + scene + "\" is registered");
            return 1;
        }
        tf::GameLoop loop(platform, world, *engine.Render(), settings.maxStepsPerFrame);
        loop.Run(frames, screenshot);
        tf::Log::Info("timefront: ran " + tf::ToText(static_cast<int>(loop.StepsRun())) + " steps");
        // The scene's OnDestroy handlers still reach the engine's systems.
        world.UnloadScene();
        tf::GameServices::Install(nullptr);
#endif
    } catch (const std::exception& e) {
        tf::Log::Error(std::string("timefront: ") + e.what());
        return 1;
    }
    return 0;
}
