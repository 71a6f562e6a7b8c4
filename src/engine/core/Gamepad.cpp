/*
 * Merges the input of all pads into one static state that the queries read. Button events wait in
 * two queues until BeginFrame turns them into down, held and up flags, so a button query gives the
 * same answer throughout a frame. Axis values and the connected count skip the queues and apply at
 * once.
 */
#include "engine/core/Gamepad.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace tf {
namespace {

constexpr size_t kGamepadButtons = static_cast<size_t>(PadButton::Count);

struct GamepadState {
    std::array<bool, kGamepadButtons> down{}, held{}, up{};
    std::vector<int> pendDown, pendUp;
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};
    int connected = 0;
    bool inUse = false;
};

GamepadState& GamepadS() {
    static GamepadState s;
    return s;
}

constexpr const char* kGamepadButtonNames[] = {"South",  "East",     "West",         "North",
                                               "Back",   "Start",    "LeftShoulder", "RightShoulder",
                                               "DPadUp", "DPadDown", "DPadLeft",     "DPadRight"};
// Checks only the number of names; their order must follow PadButton by hand, since a name's index
// becomes the enum value.
static_assert(std::size(kGamepadButtonNames) == kGamepadButtons);

// Out-of-range values fall back to index 0, which is South, so the queries reject Count before
// calling this.
size_t GamepadIndex(PadButton b) {
    return static_cast<size_t>(b) < kGamepadButtons ? static_cast<size_t>(b) : 0;
}

} // namespace

PadButton PadButtonFromName(std::string_view name) {
    for (size_t i = 0; i < kGamepadButtons; ++i)
        if (name == kGamepadButtonNames[i]) return static_cast<PadButton>(i);
    return PadButton::Count;
}

bool Gamepad::GetButtonDown(PadButton b) {
    return b != PadButton::Count && GamepadS().down[GamepadIndex(b)];
}
bool Gamepad::GetButton(PadButton b) {
    return b != PadButton::Count && GamepadS().held[GamepadIndex(b)];
}
bool Gamepad::GetButtonUp(PadButton b) {
    return b != PadButton::Count && GamepadS().up[GamepadIndex(b)];
}

float Gamepad::GetAxis(PadAxis a) {
    if (a == PadAxis::Count) return 0.f;
    const float v = GamepadS().axes[static_cast<size_t>(a)];
    // With a dead zone of 0.25, an input of 0.2 gives 0, 0.625 gives 0.375 / 0.75 = 0.5, and -1
    // still gives -1.
    if (std::fabs(v) < kDeadZone) return 0.f;
    // Rescale so the axis starts at 0 just past the dead zone.
    const float sign = v < 0 ? -1.f : 1.f;
    return sign * (std::fabs(v) - kDeadZone) / (1.f - kDeadZone);
}

int Gamepad::ConnectedCount() {
    return GamepadS().connected;
}
bool Gamepad::InUse() {
    return GamepadS().inUse;
}

void Gamepad::ButtonDown(PadButton b) {
    if (b == PadButton::Count) return;
    GamepadS().pendDown.push_back(static_cast<int>(b));
    GamepadS().inUse = true;
}
void Gamepad::ButtonUp(PadButton b) {
    if (b != PadButton::Count) GamepadS().pendUp.push_back(static_cast<int>(b));
}
void Gamepad::SetAxis(PadAxis a, float value) {
    if (a == PadAxis::Count) return;
    GamepadS().axes[static_cast<size_t>(a)] = value < -1.f ? -1.f : value > 1.f ? 1.f : value;
    // A light push such as 0.3 is readable through GetAxis but does not mark the pad as in use.
    if (std::fabs(value) >= 0.5f) GamepadS().inUse = true;
}
void Gamepad::SetConnectedCount(int n) {
    GamepadS().connected = n < 0 ? 0 : n;
    if (n <= 0) {
        // A pad pulled out lets go of everything it held.
        GamepadS().axes.fill(0.f);
        // Releases are queued instead of clearing held here, so the next frame still reports
        // GetButtonUp for each button.
        for (size_t i = 0; i < kGamepadButtons; ++i)
            if (GamepadS().held[i]) GamepadS().pendUp.push_back(static_cast<int>(i));
    }
}
void Gamepad::SetInUse(bool inUse) {
    GamepadS().inUse = inUse;
}

void Gamepad::BeginFrame() {
    GamepadState& s = GamepadS();
    s.down.fill(false);
    s.up.fill(false);
    for (int b : s.pendDown) {
        s.down[static_cast<size_t>(b)] = true;
        s.held[static_cast<size_t>(b)] = true;
    }
    // Releases are applied after presses: a tap that starts and ends between two frames sets both
    // down and up, and leaves held false.
    for (int b : s.pendUp) {
        s.up[static_cast<size_t>(b)] = true;
        s.held[static_cast<size_t>(b)] = false;
    }
    s.pendDown.clear();
    s.pendUp.clear();
}

void Gamepad::Reset() {
    GamepadS() = GamepadState{};
}

} // namespace tf
