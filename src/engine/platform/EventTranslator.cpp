/*
 * Turns one SDL event at a time into calls on Input and Gamepad, and returns a PlatformAction for
 * the work left to the caller, such as quitting, resizing or opening a pad. Pointer positions are
 * scaled to drawable pixels, and keys and pad buttons go through the mapping tables, before they
 * are passed on; an event without a mapping returns None and changes nothing. Two things persist
 * between calls: the sizes, which SetSizes must supply before positions mean real pixels, and the
 * finger that currently acts as the pointer.
 */
#include "engine/platform/EventTranslator.h"

#include "engine/core/Gamepad.h"
#include "engine/core/Input.h"

namespace tf {

namespace {

// Count stands for "no mapping" here, so the caller must test for it before handing the result to
// Gamepad.
PadButton MapPadButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::DPadRight;
    default:
        return PadButton::Count;
    }
}

KeyCode MapKey(SDL_Keycode k) {
    // Letters and digits are mapped by offset, which needs KeyCode to keep A to Z and Alpha0 to
    // Alpha9 consecutive and in order: SDLK_c is 2 after SDLK_a and so becomes KeyCode::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    // Keys that mean the same to the game share a result here, so keypad Enter cannot be told from
    // Return afterwards.
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_F11:
        return KeyCode::F11;
    default:
        return KeyCode::None;
    }
}

} // namespace

// Each size is taken only if both its sides are positive; otherwise the last good one stays. Since
// both start at 1 x 1, PixelX and PixelY can never divide by zero.
void EventTranslator::SetSizes(IntSize window, IntSize drawable) {
    if (window.w > 0 && window.h > 0) window_ = window;
    if (drawable.w > 0 && drawable.h > 0) drawable_ = drawable;
}

// With a window 1280 points wide and a drawable of 2560 pixels, x = 100 becomes 200.
float EventTranslator::PixelX(float windowX) const {
    return windowX * static_cast<float>(drawable_.w) / static_cast<float>(window_.w);
}

// SDL counts y down from the top, so the scaled value is taken from the drawable height. With a
// window 720 points high and a drawable of 1440 pixels, y = 180 becomes 1440 - 360 = 1080.
float EventTranslator::PixelY(float windowY) const {
    return static_cast<float>(drawable_.h) -
           windowY * static_cast<float>(drawable_.h) / static_cast<float>(window_.h);
}

PlatformAction EventTranslator::Translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        return PlatformAction::Quit;
    case SDL_APP_TERMINATING:
        return PlatformAction::Quit;
    case SDL_APP_WILLENTERBACKGROUND:
        return PlatformAction::EnterBackground;
    case SDL_APP_DIDENTERFOREGROUND:
        return PlatformAction::EnterForeground;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // One resize can arrive as both events. That does no harm, as the action carries no size
        // and the caller reads the current one itself.
        case SDL_WINDOWEVENT_RESIZED:
            return PlatformAction::Resized;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return PlatformAction::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return PlatformAction::FocusGained;
        // Minimising a desktop window is reported like a phone application going to the
        // background, so the caller needs one path for both.
        case SDL_WINDOWEVENT_MINIMIZED:
            return PlatformAction::EnterBackground;
        case SDL_WINDOWEVENT_RESTORED:
            return PlatformAction::EnterForeground;
        default:
            return PlatformAction::None;
        }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            return PlatformAction::None;
        {
            const Vec2 p{PixelX(static_cast<float>(e.button.x)), PixelY(static_cast<float>(e.button.y))};
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::PointerDown(p);
            else
                Input::PointerUp(p);
        }
        return PlatformAction::None;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return PlatformAction::None;
        // Motion is passed on whether or not the button is held, so Input also hears of a hovering
        // mouse.
        Input::PointerMove({PixelX(static_cast<float>(e.motion.x)), PixelY(static_cast<float>(e.motion.y))});
        return PlatformAction::None;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return PlatformAction::None;
        // The precise values keep the fractions that smooth wheels and touchpads send; they are
        // wheel amounts and are not scaled to pixels.
        Input::Scroll({e.wheel.preciseX, e.wheel.preciseY});
        return PlatformAction::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are 0-1 of the window.
        const Vec2 p{e.tfinger.x * static_cast<float>(drawable_.w),
                     (1.0f - e.tfinger.y) * static_cast<float>(drawable_.h)};
        // From here one finger owns the pointer until it lifts: its id is stored on touch down,
        // and motion or release from other ids is dropped.
        if (e.type == SDL_FINGERDOWN) {
            if (fingerDown_) return PlatformAction::None; // a second finger is not the pointer
            fingerDown_ = true;
            pointerFinger_ = e.tfinger.fingerId;
            Input::PointerDown(p);
        } else if (fingerDown_ && e.tfinger.fingerId == pointerFinger_) {
            if (e.type == SDL_FINGERMOTION) {
                Input::PointerMove(p);
            } else {
                // A finger still resting on the screen does not inherit the pointer: with the flag
                // cleared its motion is ignored, and only a new touch down starts the next press.
                fingerDown_ = false;
                Input::PointerUp(p);
            }
        }
        return PlatformAction::None;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Without this a held F11 would switch fullscreen back and forth for as long as the key
        // stays down.
        if (e.key.repeat) return PlatformAction::None;
        const KeyCode k = MapKey(e.key.keysym.sym);
        if (k == KeyCode::None) return PlatformAction::None;
        if (e.type == SDL_KEYDOWN) {
            Input::KeyDown(k);
            // F11 reaches Input as an ordinary key as well; only the press asks for the toggle, so
            // the release does not undo it.
            if (k == KeyCode::F11) return PlatformAction::ToggleFullscreen;
        } else {
            Input::KeyUp(k);
        }
        return PlatformAction::None;
    }
    case SDL_CONTROLLERDEVICEADDED:
        return PlatformAction::PadAdded;
    case SDL_CONTROLLERDEVICEREMOVED:
        return PlatformAction::PadRemoved;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const PadButton b = MapPadButton(e.cbutton.button);
        if (b == PadButton::Count) return PlatformAction::None;
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        if (down)
            Gamepad::ButtonDown(b);
        else
            Gamepad::ButtonUp(b);
        // These two buttons are sent twice, as pad buttons above and as the back key here. The
        // release is mirrored too, or Escape would stay held in Input.
        if (b == PadButton::East || b == PadButton::Start) {
            if (down)
                Input::KeyDown(KeyCode::Escape);
            else
                Input::KeyUp(KeyCode::Escape);
        }
        return PlatformAction::None;
    }
    case SDL_CONTROLLERAXISMOTION: {
        // SDL's axis range is -32768 to 32767, so a stick at 16384 gives about 0.5 and full
        // positive gives exactly 1. Triggers rest at 0 and run to 1.
        const float v = static_cast<float>(e.caxis.value) / 32767.f;
        switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            Gamepad::SetAxis(PadAxis::LeftX, v);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            Gamepad::SetAxis(PadAxis::LeftY, -v); // SDL's y points down; ours up
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            Gamepad::SetAxis(PadAxis::RightX, v);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            Gamepad::SetAxis(PadAxis::RightY, -v);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            Gamepad::SetAxis(PadAxis::LeftTrigger, v);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            Gamepad::SetAxis(PadAxis::RightTrigger, v);
            break;
        default:
            break;
        }
        return PlatformAction::None;
    }
    default:
        return PlatformAction::None;
    }
}

} // namespace tf
