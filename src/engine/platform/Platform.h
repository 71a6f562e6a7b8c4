#pragma once
// Platform: the program's SDL side. It owns SDL's initialisation, the render device (a window, or the
// offscreen surface headless), the audio device (dummy headless) and the event pump that feeds tf::Input,
// the Screen size and the World's pause and focus events. It installs the Application hooks (open an
// address, keep the screen awake) in window mode; headless they are only recorded. Game controllers are
// opened as SDL reports them (hot-plug) and feed tf::Gamepad through the translator.
#include <map>
#include <memory>
#include <string>

#include "engine/platform/EventTranslator.h"

namespace tf {

class AudioDevice;
class RenderDevice;
class World;

struct PlatformOptions {
    bool headless = false; // offscreen renderer, dummy audio, no window
    std::string title;
    int width = 1280; // window points (or offscreen pixels)
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool audio = true; // false: the dummy audio device even in a window
};

class Platform {
public:
    // Throws std::runtime_error with SDL's reason when the window or renderer cannot be made.
    explicit Platform(const PlatformOptions& options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    RenderDevice& Device() { return *device_; }
    AudioDevice& Audio() { return *audio_; }
    bool Headless() const { return headless_; }

    // Handles every queued SDL event (see HandleEvent). `world` receives pause/focus (may be null).
    void PumpEvents(World* world);
    // One event: feeds Input, and quits (Application::Quit), toggles fullscreen, tracks the size, or tells
    // `world` about background/foreground and focus.
    void HandleEvent(const SDL_Event& e, World* world);

    void ToggleFullscreen();
    // Re-reads the window and drawable sizes (Screen::Size, pointer scaling).
    void UpdateSizes();

    EventTranslator& Translator() { return translator_; }

private:
    void SetWindowIcon();
    void OpenPad(int deviceIndex);
    void ClosePad(int instanceId);

    bool headless_;
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<AudioDevice> audio_;
    EventTranslator translator_;
    bool inBackground_ = false;
    bool padsReady_ = false;
    std::map<int, SDL_GameController*> pads_; // by joystick instance id
};

} // namespace tf
