#pragma once
// One input state for the whole program, fed by the platform backend or by a script (the harness).
// Positions are in screen pixels with y pointing up (0 at the bottom). "This frame" flags are true for
// exactly one frame. Input is read even while the game is paused.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tf {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27, // the device's back key
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F11 = 292,
    Count = 512
};

// "X", "1", "Escape", "F11" ... ; KeyCode::None when unknown.
KeyCode KeyFromName(std::string_view name);

struct Touch {
    int id = 0;
    Vec2 position;
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Input {
public:
    // Queries (current frame).
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static bool GetMouseButton(int button = 0);
    static Vec2 MousePosition();
    static int TouchCount();
    static const Touch& GetTouch(int index);
    static bool TouchBeganThisFrame();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static Vec2 ScrollDelta();

    // Feeding (backend or script). Events land in the frame that follows.
    static void PointerDown(Vec2 pos);
    static void PointerMove(Vec2 pos);
    static void PointerUp(Vec2 pos);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void Scroll(Vec2 delta);
    // Advances one frame: the queued events become "this frame", last frame's flags clear.
    static void BeginFrame();
    static void Reset();

private:
    struct State;
    static State& S();
};

} // namespace tf
