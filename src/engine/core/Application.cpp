/*
 * Keeps the process-wide application settings in one struct and passes platform requests to
 * installed hooks. A request is recorded first and then handed to its hook if there is one, so it
 * can be read back without a platform. Quit merely raises a flag that the running loop has to
 * poll. Nothing is locked, so calls must not overlap between threads.
 */
#include "engine/core/Application.h"

#include "engine/core/Version.h"

#include "engine/core/Log.h"

namespace tf {
namespace {
struct AppState {
    bool quit = false;
    std::vector<std::string> urls;
    bool keepAwake = false;
    int targetFps = 60;
    int quality = 2;
    bool headless = false;
    bool drawsNothing = false;
    std::function<LocalDateTime()> clock;
    std::function<void(const std::string&)> openUrl;
    std::function<void(bool)> keepAwakeHook;
    bool fullscreen = false;
    std::function<void(bool)> fullscreenHook;
};
// Built on first use, so static initialisers in other files may call Application too.
AppState& S() {
    static AppState s;
    return s;
}
} // namespace

void Application::Quit() {
    S().quit = true;
}
bool Application::QuitRequested() {
    return S().quit;
}
// Quit leaves the flag raised, so a loop started later in the same process would stop at once
// unless it is cleared.
void Application::ClearQuitRequest() {
    S().quit = false;
}

void Application::OpenURL(const std::string& url) {
    S().urls.push_back(url);
    Log::Info("Opening address " + url);
    if (S().openUrl) S().openUrl(url);
}

void Application::SetFullscreen(bool fullscreen) {
    S().fullscreen = fullscreen;
    if (S().fullscreenHook) S().fullscreenHook(fullscreen);
}
bool Application::FullscreenRequested() {
    return S().fullscreen;
}
// Installing a handler does not replay an earlier request; read FullscreenRequested for that.
void Application::SetFullscreenHandler(std::function<void(bool)> h) {
    S().fullscreenHook = std::move(h);
}

const std::vector<std::string>& Application::OpenedURLs() {
    return S().urls;
}

void Application::SetKeepScreenAwake(bool awake) {
    S().keepAwake = awake;
    if (S().keepAwakeHook) S().keepAwakeHook(awake);
}
bool Application::KeepScreenAwake() {
    return S().keepAwake;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFps = fps;
}
int Application::TargetFrameRate() {
    return S().targetFps;
}
std::string Application::Version() {
    return VersionString();
}
std::string Application::VersionString() {
    return TF_VERSION_STRING;
}
int Application::QualityLevel() {
    return S().quality;
}
void Application::SetQualityLevel(int level) {
    S().quality = level;
}
bool Application::IsHeadless() {
    return S().headless;
}
void Application::SetHeadless(bool h) {
    S().headless = h;
}
bool Application::DrawsNothing() {
    return S().drawsNothing;
}
// Independent of SetHeadless: neither changes the other, so a run that wants both must set both.
void Application::SetDrawsNothing(bool nothing) {
    S().drawsNothing = nothing;
}

LocalDateTime Application::Now() {
    // A pinned clock is returned as it is, so its dayOfWeek must already fit its date.
    if (S().clock) return S().clock();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. Its
    // weekday already starts at Sunday = 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

void Application::SetClockForTesting(std::function<LocalDateTime()> c) {
    S().clock = std::move(c);
}
void Application::SetOpenURLHandler(std::function<void(const std::string&)> h) {
    S().openUrl = std::move(h);
}
void Application::SetKeepAwakeHandler(std::function<void(bool)> h) {
    S().keepAwakeHook = std::move(h);
}

} // namespace tf
