/*
 * Collects pointer, key and scroll events as they arrive and publishes them one frame at a time.
 * The feeding calls write to pending fields of one shared State, BeginFrame moves those into the
 * current-frame fields, and the queries only read. Presses, releases and scrolling therefore
 * become visible after the next BeginFrame, while the pointer position changes at once.
 */
#include "engine/core/Input.h"

#include "engine/core/Gamepad.h"

#include <cctype>
#include <string>

namespace tf {

struct Input::State {
    // Pending (fed since the last BeginFrame).
    bool pendDown = false, pendUp = false;
    std::vector<int> pendKeysDown, pendKeysUp;
    Vec2 pendScroll;
    // Current frame.
    bool down = false, up = false, held = false;
    Vec2 pos;
    std::array<bool, static_cast<int>(KeyCode::Count)> keyHeld{}, keyDown{}, keyUp{};
    Vec2 scroll;
    std::vector<Touch> touches;
    // True after a press and false after a release. BeginFrame does not clear it, so a button kept
    // down stays held in later frames without new events.
    bool heldAfterPending = false;
};

Input::State& Input::S() {
    static State s;
    return s;
}

// Codes outside 0 to 511 share slot 0, that of KeyCode::None, so the key arrays are never indexed
// out of bounds.
static int KeyIndex(KeyCode k) {
    int i = static_cast<int>(k);
    return (i >= 0 && i < static_cast<int>(KeyCode::Count)) ? i : 0;
}

KeyCode KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        char c = name[0];
        // Letters map to their lower-case codes: "X" and "x" both give 120, KeyCode::X. The inner
        // casts matter because the ctype functions do not accept negative char values.
        if (std::isalpha(static_cast<unsigned char>(c)))
            return static_cast<KeyCode>(std::tolower(static_cast<unsigned char>(c)));
        if (std::isdigit(static_cast<unsigned char>(c))) return static_cast<KeyCode>(c);
        if (c == ' ') return KeyCode::Space;
    }
    std::string n(name);
    if (n == "Escape" || n == "Back") return KeyCode::Escape;
    if (n == "Space") return KeyCode::Space;
    if (n == "Return" || n == "Enter") return KeyCode::Return;
    if (n == "F11") return KeyCode::F11;
    if (n == "Tab") return KeyCode::Tab;
    if (n == "Backspace") return KeyCode::Backspace;
    return KeyCode::None;
}

bool Input::GetMouseButtonDown(int b) {
    return b == 0 && S().down;
}
bool Input::GetMouseButtonUp(int b) {
    return b == 0 && S().up;
}
bool Input::GetMouseButton(int b) {
    return b == 0 && S().held;
}
Vec2 Input::MousePosition() {
    return S().pos;
}
int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}
// The result may point into this frame's touch list, so it must not be kept past the next
// BeginFrame or Reset.
const Touch& Input::GetTouch(int i) {
    static Touch none;
    auto& t = S().touches;
    return (i >= 0 && i < static_cast<int>(t.size())) ? t[static_cast<size_t>(i)] : none;
}
bool Input::TouchBeganThisFrame() {
    return S().down;
}
bool Input::GetKeyDown(KeyCode k) {
    return S().keyDown[static_cast<size_t>(KeyIndex(k))];
}
bool Input::GetKey(KeyCode k) {
    return S().keyHeld[static_cast<size_t>(KeyIndex(k))];
}
bool Input::GetKeyUp(KeyCode k) {
    return S().keyUp[static_cast<size_t>(KeyIndex(k))];
}
Vec2 Input::ScrollDelta() {
    return S().scroll;
}

void Input::PointerDown(Vec2 p) {
    Gamepad::SetInUse(false); // the pointer took over: the UI hides its focus frame
    S().pendDown = true;
    S().pos = p;
    S().heldAfterPending = true;
}
void Input::PointerMove(Vec2 p) {
    // Only a changed position takes over from the gamepad; repeating the same one leaves it in
    // use.
    if (!(p == S().pos)) Gamepad::SetInUse(false);
    S().pos = p;
}
void Input::PointerUp(Vec2 p) {
    S().pendUp = true;
    S().pos = p;
    S().heldAfterPending = false;
}
void Input::KeyDown(KeyCode k) {
    S().pendKeysDown.push_back(KeyIndex(k));
}
void Input::KeyUp(KeyCode k) {
    S().pendKeysUp.push_back(KeyIndex(k));
}
void Input::Scroll(Vec2 d) {
    S().pendScroll += d;
}

void Input::BeginFrame() {
    Gamepad::BeginFrame();
    State& s = S();
    s.down = s.pendDown;
    s.up = s.pendUp;
    // A press and release within one frame still counts as a press this frame and a release this frame.
    s.held = s.heldAfterPending || (s.pendDown && !s.pendUp);
    if (s.pendDown && s.pendUp) s.held = false;
    s.pendDown = s.pendUp = false;
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    for (int k : s.pendKeysDown) {
        s.keyDown[static_cast<size_t>(k)] = true;
        s.keyHeld[static_cast<size_t>(k)] = true;
    }
    // Releases are applied after presses, so a key tapped within one frame reports both down and
    // up but is not left held.
    for (int k : s.pendKeysUp) {
        s.keyUp[static_cast<size_t>(k)] = true;
        s.keyHeld[static_cast<size_t>(k)] = false;
    }
    s.pendKeysDown.clear();
    s.pendKeysUp.clear();
    s.scroll = s.pendScroll;
    s.pendScroll = {};
    s.touches.clear();
    if (s.held || s.down || s.up) {
        Touch t;
        t.id = 0;
        t.position = s.pos;
        t.phase = s.down ? Touch::Phase::Began : (s.up ? Touch::Phase::Ended : Touch::Phase::Moved);
        s.touches.push_back(t);
    }
}

void Input::Reset() {
    S() = State{};
    Gamepad::Reset();
}

} // namespace tf
