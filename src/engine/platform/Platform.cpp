#include "engine/platform/Platform.h"

#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/Screen.h"

namespace tf {

Platform::Platform(const PlatformOptions& options) : headless_(options.headless) {
    // The pointer is the mouse or the first finger, never both: no made-up events either way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(std::string("SDL events cannot start: ") + SDL_GetError());
    Application::SetHeadless(headless_);
    if (headless_) {
        device_ = RenderDevice::CreateOffscreen(options.width, options.height);
    } else {
        WindowOptions w;
        w.title = options.title;
        w.width = options.width;
        w.height = options.height;
        w.fullscreen = options.fullscreen;
        w.vsync = options.vsync;
        device_ = RenderDevice::CreateWindowed(w);
        Application::SetOpenURLHandler([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open \"" + url + "\": " + SDL_GetError());
        });
        Application::SetFullscreenHandler([this](bool on) {
            if (device_->IsFullscreen() == on) return;
            device_->SetFullscreen(on);
            UpdateSizes();
        });
        Application::SetKeepAwakeHandler([](bool awake) {
            if (awake)
                SDL_DisableScreenSaver();
            else
                SDL_EnableScreenSaver();
        });
        // SDL turns the screen saver off for its windows by default; follow the game's wish instead.
        if (Application::KeepScreenAwake())
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    audio_ = AudioDevice::Open(headless_ || !options.audio);
    UpdateSizes();
}

Platform::~Platform() {
    if (!headless_) {
        Application::SetOpenURLHandler(nullptr);
        Application::SetKeepAwakeHandler(nullptr);
        Application::SetFullscreenHandler(nullptr);
    }
    audio_.reset();
    device_.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

void Platform::UpdateSizes() {
    const IntSize drawable = device_->Size();
    translator_.SetSizes(device_->WindowSize(), drawable);
    Screen::SetSize(drawable);
    const IntSize window = device_->WindowSize();
    Screen::SetPixelDensity(window.h > 0 ? static_cast<float>(drawable.h) / static_cast<float>(window.h)
                                         : 1.0f);
    Screen::SetFullscreenFlag(device_->IsFullscreen());
}

void Platform::ToggleFullscreen() {
    if (headless_) return;
    device_->SetFullscreen(!device_->IsFullscreen());
    UpdateSizes();
}

void Platform::PumpEvents(World* world) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandleEvent(e, world);
}

void Platform::HandleEvent(const SDL_Event& e, World* world) {
    switch (translator_.Translate(e)) {
    case PlatformAction::None:
        break;
    case PlatformAction::Quit:
        Application::Quit();
        break;
    case PlatformAction::ToggleFullscreen:
        ToggleFullscreen();
        break;
    case PlatformAction::Resized:
        UpdateSizes();
        break;
    case PlatformAction::EnterBackground:
        if (!inBackground_ && world) world->SendApplicationPause(true);
        inBackground_ = true;
        break;
    case PlatformAction::EnterForeground:
        if (inBackground_ && world) world->SendApplicationPause(false);
        inBackground_ = false;
        break;
    case PlatformAction::FocusLost:
        if (world) world->SendApplicationFocus(false);
        break;
    case PlatformAction::FocusGained:
        if (world) world->SendApplicationFocus(true);
        break;
    }
}

} // namespace tf
