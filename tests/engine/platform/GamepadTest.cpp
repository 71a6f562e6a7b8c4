// A virtual game controller (SDL's virtual joystick driver) plugged into a headless Platform: hot-plug is
// seen, its buttons and sticks reach tf::Gamepad, B and Start press the back key, and pulling it out lets
// go of what it held.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Gamepad.h"
#include "engine/core/Input.h"
#include "engine/platform/Platform.h"

namespace tf {
namespace {

class VirtualPadTest : public ::testing::Test {
protected:
    static PlatformOptions Options() {
        PlatformOptions o;
        o.headless = true;
        o.width = 320;
        o.height = 180;
        return o;
    }
    void TearDown() override {
        if (index_ >= 0) Unplug();
        Input::Reset();
    }
    void Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Timefront test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index_, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(index_);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    }
    void Unplug() {
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
        index_ = -1;
    }
    // One frame: SDL reads the virtual pad, the platform pumps its events, Input begins the frame.
    void Frame() {
        SDL_JoystickUpdate();
        platform.PumpEvents(nullptr);
        Input::BeginFrame();
    }
    void SetButton(SDL_GameControllerButton b, bool down) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0), 0) << SDL_GetError();
    }

    Platform platform{Options()};
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(VirtualPadTest, HotPlugButtonsAndSticksReachGamepad) {
    Frame();
    EXPECT_EQ(Gamepad::ConnectedCount(), 0);
    Plug();
    Frame();
    ASSERT_EQ(Gamepad::ConnectedCount(), 1);

    const struct {
        SDL_GameControllerButton sdl;
        PadButton pad;
    } buttons[] = {{SDL_CONTROLLER_BUTTON_A, PadButton::South},
                   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DPadRight},
                   {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
                   {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder}};
    for (const auto& b : buttons) {
        SetButton(b.sdl, true);
        Frame();
        EXPECT_TRUE(Gamepad::GetButtonDown(b.pad)) << static_cast<int>(b.pad);
        EXPECT_TRUE(Gamepad::GetButton(b.pad));
        Frame();
        EXPECT_FALSE(Gamepad::GetButtonDown(b.pad));
        EXPECT_TRUE(Gamepad::GetButton(b.pad));
        SetButton(b.sdl, false);
        Frame();
        EXPECT_TRUE(Gamepad::GetButtonUp(b.pad));
    }

    // B is the back key too.
    SetButton(SDL_CONTROLLER_BUTTON_B, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    SetButton(SDL_CONTROLLER_BUTTON_B, false);
    Frame();

    ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_RIGHTX, 32767), 0);
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, -32768), 0);
    Frame();
    EXPECT_FLOAT_EQ(Gamepad::GetAxis(PadAxis::RightX), 1.f);
    EXPECT_FLOAT_EQ(Gamepad::GetAxis(PadAxis::LeftY), 1.f); // pushed away from the player: up

    // Pulled out while a button is held: it is let go.
    SetButton(SDL_CONTROLLER_BUTTON_X, true);
    Frame();
    ASSERT_TRUE(Gamepad::GetButton(PadButton::West));
    Unplug();
    Frame();
    EXPECT_EQ(Gamepad::ConnectedCount(), 0);
    EXPECT_FALSE(Gamepad::GetButton(PadButton::West));
    EXPECT_EQ(Gamepad::GetAxis(PadAxis::RightX), 0.f);

    // And plugged in again.
    Plug();
    Frame();
    EXPECT_EQ(Gamepad::ConnectedCount(), 1);
}

} // namespace
} // namespace tf
