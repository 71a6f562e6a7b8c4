/*
 * Feeds hand-built SDL events to a translator and checks what comes out on its two paths: pointer
 * and key state, read back through the static Input class, and a PlatformAction returned for
 * window, application and F11 events. Input state is asserted after Input::BeginFrame, so each
 * input step runs translate, begin frame, then assert. Input is shared by the whole process, so
 * the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/platform/EventTranslator.h"

namespace tf {
namespace {

// The defaults give a left-button event from an ordinary mouse; positions are in window points,
// from the top-left corner with y down.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, y down, so these are not
// points or pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode k, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}

class EventTranslatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // A high-DPI window: 640 x 360 points, 1280 x 720 drawable pixels.
        t.SetSizes({640, 360}, {1280, 720});
    }
    // Without this, a button or key still held at the end of a test would be visible to later code
    // using Input.
    void TearDown() override { Input::Reset(); }
    EventTranslator t;
};

TEST_F(EventTranslatorTest, MouseBecomesThePointerInDrawablePixelsWithYUp) {
    // Points double to (200, 100) in pixels, then y flips against the 720-pixel height: 720 - 100
    // = 620.
    t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{200, 620}));
    EXPECT_EQ(Input::TouchCount(), 1);

    // The zeroed event leaves which at 0, so the motion counts as coming from a real mouse. The
    // bottom-right point (640, 360) becomes (1280, 720 - 720).
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 640;
    move.motion.y = 360;
    t.Translate(move);
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), (Vec2{1280, 0}));

    // The release carries its own position, and that must move the pointer too: no motion event
    // leads to (0, 0).
    t.Translate(MouseButton(SDL_MOUSEBUTTONUP, 0, 360));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{0, 0}));
}

TEST_F(EventTranslatorTest, IgnoresMadeUpMouseEventsAndOtherButtons) {
    // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID. The finger events
    // already drive the pointer, so accepting these as well would handle one touch twice.
    t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(EventTranslatorTest, FirstFingerIsThePointerAndOthersAreIgnored) {
    // Fractions scale straight to drawable pixels: x is 0.25 * 1280 = 320, and y is 720 - 0.75 *
    // 720 = 180.
    t.Translate(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
    t.Translate(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f)); // a second finger
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{320, 180}));

    t.Translate(Finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f)); // not the pointer
    t.Translate(Finger(SDL_FINGERUP, 8, 0.5f, 0.5f));
    Input::BeginFrame();
    // Finger 8 lifting must not release the button that finger 7 holds.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{320, 180}));

    // Motion and release arrive within one frame; the frame must show both the button going up and
    // the final position.
    t.Translate(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    t.Translate(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{640, 360}));

    // Finger 8 was ignored before, but finger 7 has lifted, so the pointer is free to be claimed
    // by any id. A y of 1 is the bottom edge, which is 0 with y up.
    t.Translate(Finger(SDL_FINGERDOWN, 8, 0, 1)); // the next first finger is the pointer again
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{0, 0}));
}

TEST_F(EventTranslatorTest, KeysMapToKeyCodesAndBackIsEscape) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    for (Case c :
         {Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_AC_BACK, KeyCode::Escape}, Case{SDLK_a, KeyCode::A},
          Case{SDLK_z, KeyCode::Z}, Case{SDLK_0, KeyCode::Alpha0}, Case{SDLK_9, KeyCode::Alpha9},
          Case{SDLK_SPACE, KeyCode::Space}, Case{SDLK_RETURN, KeyCode::Return}}) {
        // Names the key in a failure message, since every row runs the same assertions.
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        EXPECT_EQ(t.Translate(Key(SDL_KEYDOWN, c.sdl)), PlatformAction::None);
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        t.Translate(Key(SDL_KEYDOWN, c.sdl, 1)); // auto-repeat: no second press
        Input::BeginFrame();
        EXPECT_FALSE(Input::GetKeyDown(c.key));
        EXPECT_TRUE(Input::GetKey(c.key));
        t.Translate(Key(SDL_KEYUP, c.sdl));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyUp(c.key));
    }
    // Pins the number itself, which the comparisons by name above would not notice changing.
    EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
}

TEST_F(EventTranslatorTest, WindowAndApplicationEventsBecomeActions) {
    auto windowEvent = [](Uint8 ev) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        return e;
    };
    // Each row stores a copy of this event, so changing its type afterwards leaves the rows
    // already added intact.
    SDL_Event plain{};
    struct Case {
        SDL_Event e;
        PlatformAction want;
    };
    plain.type = SDL_QUIT;
    // Releasing F11 gives None, so one press and release toggles once. Minimizing a window and a
    // mobile app going to the background lead to the same action.
    std::vector<Case> cases{{plain, PlatformAction::Quit},
                            {Key(SDL_KEYDOWN, SDLK_F11), PlatformAction::ToggleFullscreen},
                            {Key(SDL_KEYUP, SDLK_F11), PlatformAction::None},
                            {windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), PlatformAction::Resized},
                            {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), PlatformAction::FocusLost},
                            {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), PlatformAction::FocusGained},
                            {windowEvent(SDL_WINDOWEVENT_MINIMIZED), PlatformAction::EnterBackground}};
    plain.type = SDL_APP_WILLENTERBACKGROUND;
    cases.push_back({plain, PlatformAction::EnterBackground});
    plain.type = SDL_APP_DIDENTERFOREGROUND;
    cases.push_back({plain, PlatformAction::EnterForeground});
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(t.Translate(cases[i].e), cases[i].want) << "case " << i;
}

} // namespace
} // namespace tf
