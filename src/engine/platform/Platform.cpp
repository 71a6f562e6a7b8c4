/*
 * Brings SDL up and down around the render and audio devices, and carries events from SDL's queue
 * to the rest of the engine. PumpEvents empties the queue through HandleEvent, which lets the
 * translator feed Input and Gamepad and then acts on the PlatformAction it returns. UpdateSizes is
 * the one place where the translator and Screen learn the sizes, so it has to follow each change
 * of window or fullscreen state. The destructor undoes the constructor's work, with SDL's event
 * subsystem going last.
 */
#include "engine/platform/Platform.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Gamepad.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/Screen.h"

namespace tf {

Platform::Platform(const PlatformOptions& options) : headless_(options.headless) {
    // The pointer is the mouse or the first finger, never both: no made-up events either way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // With the trap on, Android's back button arrives as a key event, which the translator maps to
    // Escape, instead of leaving the application.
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
        SetWindowIcon(); // SDL names the X11 window class after the executable: "timefront", as the .desktop
                         // file says
        Application::SetOpenURLHandler([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open \"" + url + "\": " + SDL_GetError());
        });
        // This handler captures `this`, so the destructor has to remove it before the object goes.
        // It does nothing when the wanted state is already set, and otherwise refreshes the sizes
        // after the switch.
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
    // Needs device_. Until this call the translator works with its 1 x 1 defaults, so it must run
    // before the first event is handled.
    UpdateSizes();
    // Game controllers, hot-plugged: SDL reports every pad (also those present now) as an added device.
    padsReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Missing controller support is not fatal: padsReady_ stays false, which makes OpenPad return
    // at once and the destructor skip the matching shutdown.
    if (!padsReady_) Log::Warning(std::string("Platform: no game controller support: ") + SDL_GetError());
}

void Platform::SetWindowIcon() {
    // The task list shows the age-one emblem, the same art as the desktop's icon (cmake/TfInstall.cmake).
    // Installed: <baked>/icon.png; in a build tree the baked part it is made from.
    std::string file = Paths::BakedDir() + "/icon.png";
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        file = Paths::BakedDir() + "/art/icons/ages/parts/age1.png";
        icon = IMG_Load(file.c_str());
    }
    // `file` now holds the last path tried, so the warning names the fallback picture. The program
    // runs on without an icon.
    if (!icon) {
        Log::Warning("Platform: no window icon (" + file + ": " + IMG_GetError() + ")");
        return;
    }
    SDL_SetWindowIcon(device_->Window(), icon);
    // SDL keeps its own copy of the icon, so the surface can be freed right away.
    SDL_FreeSurface(icon);
}

// Order matters: the hooks go first because they can reach this object and its device, pads are
// closed while the controller subsystem still runs, and both devices are released before the event
// subsystem they were created under.
Platform::~Platform() {
    if (!headless_) {
        Application::SetOpenURLHandler(nullptr);
        Application::SetKeepAwakeHandler(nullptr);
        Application::SetFullscreenHandler(nullptr);
    }
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    pads_.clear();
    Gamepad::SetConnectedCount(0);
    if (padsReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    audio_.reset();
    device_.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

// Reads everything afresh from the device, so calling it more often than needed is harmless.
void Platform::UpdateSizes() {
    const IntSize drawable = device_->Size();
    translator_.SetSizes(device_->WindowSize(), drawable);
    Screen::SetSize(drawable);
    const IntSize window = device_->WindowSize();
    // A drawable 1440 pixels high in a window 720 points high gives a density of 2. A window
    // height of 0 falls back to 1 instead of dividing by zero.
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
        // The flag lets one stay in the background send one pause, even if SDL reports it by
        // several events. It is also updated when `world` is null, so the state stays right for a
        // later call.
        if (!inBackground_ && world) world->SendApplicationPause(true);
        inBackground_ = true;
        break;
    case PlatformAction::EnterForeground:
        // A foreground event without an earlier background event sends no resume.
        if (inBackground_ && world) world->SendApplicationPause(false);
        inBackground_ = false;
        break;
    case PlatformAction::FocusLost:
        if (world) world->SendApplicationFocus(false);
        break;
    case PlatformAction::FocusGained:
        if (world) world->SendApplicationFocus(true);
        break;
    case PlatformAction::PadAdded:
        OpenPad(e.cdevice.which);
        break;
    case PlatformAction::PadRemoved:
        ClosePad(e.cdevice.which);
        break;
    }
}

// The device index is only good for opening the pad. The map is keyed by the instance id because
// that is what SDL reports on removal.
void Platform::OpenPad(int deviceIndex) {
    if (!padsReady_) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning(std::string("Platform: a game controller cannot be opened: ") + SDL_GetError());
        return;
    }
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.count(id)) {
        // Opening an open pad again only raises SDL's reference count, so this close gives back
        // the extra reference and the pad in the map stays usable.
        SDL_GameControllerClose(pad); // already open (SDL reports pads present at start up once more)
        return;
    }
    pads_[id] = pad;
    Gamepad::SetConnectedCount(static_cast<int>(pads_.size()));
    const char* name = SDL_GameControllerName(pad);
    // SDL may have no name for a pad, and a null pointer must not be turned into a string.
    Log::Info(std::string("Platform: game controller connected: ") + (name ? name : "unnamed"));
}

void Platform::ClosePad(int instanceId) {
    auto it = pads_.find(instanceId);
    // Removal is also reported for pads that were never opened here; those are ignored.
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    Gamepad::SetConnectedCount(static_cast<int>(pads_.size()));
    Log::Info("Platform: game controller disconnected");
}

} // namespace tf
