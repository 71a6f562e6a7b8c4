#pragma once
// Application services: quit, open an address, keep the screen awake, target frame rate, version, quality
// level, local date and time. The platform backend installs the hooks; headless they are recorded only.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace tf {

struct LocalDateTime {
    int year, month, day, hour, minute, second, dayOfWeek; // dayOfWeek 0 = Sunday
};

class Application {
public:
    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs(); // every address asked for (tests, headless)
    // Asks for a fullscreen or windowed window (the platform applies it; headless it is only recorded).
    static void SetFullscreen(bool fullscreen);
    static bool FullscreenRequested();
    static void SetKeepScreenAwake(bool awake);
    static bool KeepScreenAwake();
    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();
    static std::string Version(); // same as VersionString()
    // The program version ("0.1.0"), from the project VERSION in CMake: --version and the menu show it.
    static std::string VersionString();
    static int QualityLevel();
    static void SetQualityLevel(int level);
    static bool IsEditor() { return false; }
    static bool IsHeadless();
    static void SetHeadless(bool headless);
    // A headless run that draws nothing (no screenshots, no taps or keys on the interface): scene builders
    // leave out what only shows (the HUD, sky, parallax, particles). Nothing that decides a match reads it:
    // the rules ask it only before making what is only seen (a unit's hit sparks).
    static bool DrawsNothing();
    static void SetDrawsNothing(bool nothing);
    static LocalDateTime Now();
    // Tests may pin the clock; a null function restores the real one.
    static void SetClockForTesting(std::function<LocalDateTime()> clock);

    // Installed by the platform backend.
    static void SetOpenURLHandler(std::function<void(const std::string&)> h);
    static void SetKeepAwakeHandler(std::function<void(bool)> h);
    static void SetFullscreenHandler(std::function<void(bool)> h);
};

} // namespace tf
