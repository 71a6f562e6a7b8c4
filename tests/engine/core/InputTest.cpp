// Input: "this frame" flags last exactly one frame; key names and codes the game uses.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/World.h"

using namespace tf;

namespace {

class Inputs : public ::testing::Test {
protected:
    // Input state is static, so it is cleared on both sides of a test to keep held keys and
    // touches from leaking.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    World world;
};

TEST_F(Inputs, KeyDownIsTrueForTheNextFrameOnly) {
    Input::KeyDown(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "lands in the frame that follows";
    // Events are collected between frames; Step makes them visible and ends the flags of the frame
    // before.
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "still held";
    Input::KeyUp(KeyCode::Escape);
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    world.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(Inputs, PointerDownAndUpAreReportedInTheirFrame) {
    Input::PointerDown({100, 50});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::TouchBeganThisFrame());
    // The pointer is also reported as a touch, so mouse and touch queries have to agree in each
    // frame.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Began);
    EXPECT_EQ(Input::MousePosition(), (Vec2{100, 50}));

    Input::PointerMove({120, 50});
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Moved);

    Input::PointerUp({130, 50});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The ended touch stays in the list for the frame that reports it and disappears with the next
    // Step.
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Ended);
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::TouchCount(), 0);
}

// Both events reach the same frame. Neither flag may cancel the other, or a quick tap would be
// lost, but the button no longer counts as held.
TEST_F(Inputs, ATapWithinOneFrameIsBothDownAndUp) {
    Input::PointerDown({1, 1});
    Input::PointerUp({1, 1});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(KeyNames, MapToTheGamesCodes) {
    // The number itself is fixed, not just the name, so reordering the enum must not change it.
    EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
    // Letters match in either case.
    EXPECT_EQ(KeyFromName("X"), KeyCode::X);
    EXPECT_EQ(KeyFromName("x"), KeyCode::X);
    // A digit maps to the Alpha key code.
    EXPECT_EQ(KeyFromName("1"), KeyCode::Alpha1);
    EXPECT_EQ(KeyFromName("Escape"), KeyCode::Escape);
    EXPECT_EQ(KeyFromName("F11"), KeyCode::F11);
    EXPECT_EQ(KeyFromName("Space"), KeyCode::Space);
    // An unknown name gives None instead of an error, so callers have to check for it.
    EXPECT_EQ(KeyFromName("Hyperdrive"), KeyCode::None);
}

} // namespace
