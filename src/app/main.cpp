// timefront: the game in a window (or offscreen for smoke tests).
//
//   timefront [--fullscreen] [--size WxH] [--scene NAME] [--frames N] [--headless-frames N]
//             [--screenshot FILE]
//
// Opens the window from data/app/settings.json (title, size, steps per frame, the first scene), gives the
// World the engine's systems (EngineSystems: physics, animation, audio through the sound card, the renderer
// on the window), loads --scene, else the settings' "firstScene", else the first registered scene, and runs
// until quit. --frames N stops after N frames in the window; --headless-frames N runs N frames offscreen (one
// 60 Hz step each) with dummy audio; --screenshot FILE saves the last of those frames as PNG.
#include <charconv>
#include <cstdio>
#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/harness/SceneSetup.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"
#include "game/rules/persistence/SaveManager.h"

namespace {

struct Settings {
    std::string title = "Timefront";
    int width = 0;
    int height = 0;
    int maxStepsPerFrame = 0;
    std::string firstScene; // empty: the scene with build index 0
};

int PositiveInt(const nlohmann::json& doc, const char* key, const std::string& file) {
    auto it = doc.find(key);
    if (it == doc.end()) throw tf::DataError(file, key, "a positive whole number", "nothing");
    if (!it->is_number_integer() || it->get<int>() <= 0)
        throw tf::DataError(file, key, "a positive whole number", it->dump());
    return it->get<int>();
}

Settings LoadSettings(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw tf::DataError(file, "", "a readable file", "no such file");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw tf::DataError(file, "", "valid JSON", e.what());
    }
    Settings s;
    if (auto it = doc.find("title"); it != doc.end()) {
        if (!it->is_string()) throw tf::DataError(file, "title", "a text", it->dump());
        s.title = it->get<std::string>();
    }
    auto size = doc.find("windowSize");
    if (size == doc.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number_integer() ||
        !(*size)[1].is_number_integer() || (*size)[0].get<int>() <= 0 || (*size)[1].get<int>() <= 0)
        throw tf::DataError(file, "windowSize", "[width, height] in positive whole points",
                            size == doc.end() ? "nothing" : size->dump());
    s.width = (*size)[0].get<int>();
    s.height = (*size)[1].get<int>();
    s.maxStepsPerFrame = PositiveInt(doc, "maxStepsPerFrame", file);
    if (auto it = doc.find("firstScene"); it != doc.end()) {
        if (!it->is_string() || it->get<std::string>().empty())
            throw tf::DataError(file, "firstScene", "a scene name", it->dump());
        s.firstScene = it->get<std::string>();
    }
    return s;
}

bool ParseInt(std::string_view text, int& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && out > 0;
}

bool ParseSize(std::string_view text, int& w, int& h) {
    const size_t x = text.find('x');
    return x != std::string_view::npos && ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h);
}

int Usage(const char* error) {
    std::fprintf(stderr,
                 "timefront: %s\nusage: timefront [--fullscreen] [--size WxH] [--scene NAME] [--frames N]\n"
                 "                 [--headless-frames N] [--screenshot FILE]\n",
                 error);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool fullscreen = false, headless = false;
    int width = 0, height = 0, frames = 0;
    std::string scene, screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--fullscreen") {
            fullscreen = true;
        } else if (a == "--size" && hasValue) {
            if (!ParseSize(argv[++i], width, height)) return Usage("--size wants WxH, e.g. 1920x1080");
        } else if ((a == "--frames" || a == "--headless-frames") && hasValue) {
            headless = a == "--headless-frames";
            if (!ParseInt(argv[++i], frames)) return Usage("the frame count must be a positive number");
        } else if (a == "--screenshot" && hasValue) {
            screenshot = argv[++i];
        } else if (a == "--scene" && hasValue) {
            scene = argv[++i];
        } else {
            return Usage(("unknown or incomplete option " + std::string(a)).c_str());
        }
    }
    if (!screenshot.empty() && frames == 0) return Usage("--screenshot needs --frames or --headless-frames");

    try {
        std::string settingsPath = TF_DATA_DIR;
        settingsPath.append("/app/settings.json");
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
        tf::Platform platform(options);

        tf::World world;
        world.MakeCurrent();
        tf::SceneManager scenes(world);
        tf::EngineSystems engine(world, headless, &platform.Device());
        if (scene.empty()) scene = settings.firstScene;
        const bool loaded = scene.empty() ? scenes.LoadScene(0) : scenes.LoadScene(scene);
        if (!loaded) {
            std::fprintf(stderr, "timefront: no scene named \"%s\" is registered\n", scene.c_str());
            return 1;
        }
        tf::GameLoop loop(platform, world, *engine.Render(), settings.maxStepsPerFrame);
        loop.Run(frames, screenshot);
        tf::Log::Info("timefront: ran " + tf::ToText(static_cast<int>(loop.StepsRun())) + " steps");
        // The scene's OnDestroy handlers still reach the engine's systems.
        world.UnloadScene();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "timefront: %s\n", e.what());
        return 1;
    }
    return 0;
}
