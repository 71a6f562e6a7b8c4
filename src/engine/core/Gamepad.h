#pragma once
// Gamepad: the game controllers' buttons and sticks, one state for every connected pad together, fed by the
// platform backend (SDL's game controller API, hot-plugged) or by a script (the harness's "pad" action) and
// read like tf::Input: "this frame" flags last exactly one frame (Input::BeginFrame advances both). Button
// names follow the pad's positions: South is the bottom face button (A on most pads), East the right one (B).
#include <string_view>

namespace tf {

enum class PadButton : int {
    South = 0, // confirm / press the focused control
    East,      // back
    West,
    North,
    Back,
    Start, // pause
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

enum class PadAxis : int { LeftX = 0, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// "South", "DPadLeft", ... ; PadButton::Count when unknown.
PadButton PadButtonFromName(std::string_view name);

class Gamepad {
public:
    // Queries (current frame).
    static bool GetButtonDown(PadButton b);
    static bool GetButton(PadButton b);
    static bool GetButtonUp(PadButton b);
    // -1..1 (sticks, right and up positive) or 0..1 (triggers), with the dead zone taken out.
    static float GetAxis(PadAxis a);
    static int ConnectedCount();
    // True when a pad button went down since the pointer last moved or pressed: the UI shows its focus frame.
    static bool InUse();

    // Feeding (backend or script). Buttons land in the frame that follows; axes at once.
    static void ButtonDown(PadButton b);
    static void ButtonUp(PadButton b);
    static void SetAxis(PadAxis a, float value);
    static void SetConnectedCount(int n);
    static void SetInUse(bool inUse);

    static constexpr float kDeadZone = 0.25f;

    // Called by Input::BeginFrame and Input::Reset.
    static void BeginFrame();
    static void Reset();
};

} // namespace tf
