#pragma once
// SDL events -> tf::Input. Positions become drawable pixels with y up (0 at the bottom), so on a high-DPI
// window the pointer matches the picture's pixels. The mouse (left button) and the first finger down are
// the one pointer; mouse events SDL makes up from touches are ignored (the fingers already count). Escape
// and the Android back button are the back key (KeyCode::Escape, 27). Key repeats are ignored. Game
// controller buttons and sticks go to tf::Gamepad; the pad's East button (B) and Start also press the back
// key, so every screen that answers Escape (close, pause) answers the pad.
#include <SDL.h>

#include "engine/render/IntSize.h"

namespace tf {

// What the platform has to do about an event besides feeding Input.
enum class PlatformAction {
    None,
    Quit,
    ToggleFullscreen, // F11
    Resized,
    EnterBackground, // the application is being paused (phones) or minimised
    EnterForeground,
    FocusLost,
    FocusGained,
    PadAdded,   // a game controller was plugged in (e.cdevice.which: its device index): open it
    PadRemoved, // one was pulled out (e.cdevice.which: its instance id): close it
};

class EventTranslator {
public:
    // `window`: window size in points (the coordinate space of mouse events); `drawable`: its size in pixels.
    void SetSizes(IntSize window, IntSize drawable);
    PlatformAction Translate(const SDL_Event& e);

    // Window points -> drawable pixels, y up.
    float PixelX(float windowX) const;
    float PixelY(float windowY) const;

private:
    IntSize window_{1, 1};
    IntSize drawable_{1, 1};
    SDL_FingerID pointerFinger_ = 0;
    bool fingerDown_ = false;
};

} // namespace tf
