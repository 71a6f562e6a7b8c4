/*
 * Checks how Camera converts between screen pixels and world points, and which camera
 * Camera::Main() picks. The parameterised test sets up one camera per case and compares it with
 * formulas worked out from the same size, screen and position. The later tests move a camera
 * through its parent, zoom it and switch cameras off. The screen size is static state that
 * outlives a test, so the tests that change it put 1280 x 720 back at the end. Each World is made
 * current before objects are created in it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Screen.h"

namespace tf {
namespace {

void ExpectNear(Vec3 got, Vec3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// One camera set-up. size is half the visible height in world units: 16 on a 1280 x 720 screen
// gives a half-width of 16 * 1280 / 720 = 28.4 units and 720 / 32 = 22.5 pixels per unit.
struct CameraCase {
    float size;
    IntSize screen;
    Vec3 position;
};

class CameraConversionTest : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override {
        world.MakeCurrent();
        Screen::SetSize(GetParam().screen);
        GameObject* o = world.CreateObject("Main Camera");
        o->tag = "MainCamera";
        o->transform().SetPosition(GetParam().position);
        cam = o->AddComponent<Camera>();
        cam->SetOrthographicSize(GetParam().size);
    }
    void TearDown() override { Screen::SetSize({1280, 720}); }
    World world;
    Camera* cam = nullptr;
};

TEST_P(CameraConversionTest, ScreenCornersAndRoundTrips) {
    const CameraCase& c = GetParam();
    const float w = float(c.screen.w), h = float(c.screen.h);
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), c.size);
    EXPECT_NEAR(cam->Aspect(), w / h, 1e-6f);
    EXPECT_NEAR(cam->HalfWidth(), c.size * w / h, 1e-4f);
    EXPECT_NEAR(cam->PixelsPerUnit(), h / (2 * c.size), 1e-3f);

    // Screen points are y-up pixels: (0, 0) is the bottom-left of what the camera sees.
    const float tol = 1e-3f * std::max(1.0f, c.size * w / h);
    // The tolerance grows with the half-width, because float error grows with the distance from
    // the centre: the 21:9 case reaches 37.3 units and is allowed about 0.037.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 0}),
               {c.position.x - cam->HalfWidth(), c.position.y - c.size, c.position.z}, tol);
    ExpectNear(cam->ScreenToWorldPoint({w, h, 0}),
               {c.position.x + cam->HalfWidth(), c.position.y + c.size, c.position.z}, tol);
    // The z given to ScreenToWorldPoint is a distance in front of the camera, added to its own z:
    // 10 from a camera at z = -10 lands on the plane z = 0.
    ExpectNear(cam->ScreenToWorldPoint({w / 2, h / 2, 10}), {c.position.x, c.position.y, c.position.z + 10},
               tol);
    // WorldToScreenPoint's z is the depth in front of the camera.
    ExpectNear(cam->WorldToScreenPoint({c.position.x, c.position.y + c.size, 0}), {w / 2, h, -c.position.z},
               1e-2f);

    // Some of these points lie far outside the view, such as x = -80 for the portrait case, which
    // sees only 0.25 units to each side. The conversions therefore must not clamp to the screen.
    // Only x and y are compared, with a tolerance relative to the coordinate: 0.08 at -80.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{12.5f, -3, 0}, Vec3{-80, 40, 0}}) {
        const Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f * std::max(1.0f, std::fabs(p.x)));
        EXPECT_NEAR(back.y, p.y, 1e-3f * std::max(1.0f, std::fabs(p.y)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraConversionTest,
                         ::testing::Values(CameraCase{16, {1280, 720}, {0, 0, -10}}, // the battlefield, 16:9
                                           CameraCase{16, {2520, 1080}, {40, 3, -10}}, // 21:9 phone, scrolled
                                           CameraCase{5, {1024, 768}, {-7.5f, -2, 0}}, // 4:3 desktop window
                                           CameraCase{0.5f, {300, 600}, {1, 1, -1}})); // portrait, zoomed in

TEST(CameraTest, FollowsItsObjectsWorldPositionThroughParentsAndLocalPosition) {
    World world;
    world.MakeCurrent();
    Screen::SetSize({200, 100});
    GameObject* rig = world.CreateObject("Rig");
    rig->transform().SetPosition({10, 0, 0});
    // The local position adds to the rig's: (10, 0, 0) + (5, 2, -10) = (15, 2, -10), which must
    // appear at the centre pixel (100, 50).
    GameObject* o = world.CreateObject("Main Camera", &rig->transform());
    o->transform().SetLocalPosition({5, 2, -10});
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = 5;
    ExpectNear(cam->ScreenToWorldPoint({100, 50, 0}), {15, 2, -10});
    rig->transform().SetPosition({-20, 0, 0}); // moving the parent moves the view
    ExpectNear(cam->ScreenToWorldPoint({100, 50, 0}), {-15, 2, -10});
    // At 200 x 100 the aspect is 2, so a half-height of 10 gives a half-width of 20, the offsets
    // expected at the top-right corner.
    cam->SetOrthographicSize(10); // zooming out keeps the centre, doubles the reach
    ExpectNear(cam->ScreenToWorldPoint({200, 100, 0}), {-15 + 20, 2 + 10, -10});
    Screen::SetSize({1280, 720});
}

TEST(CameraTest, MainIsTheActiveEnabledCameraTaggedMainCamera) {
    World world;
    world.MakeCurrent();
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject* untagged = world.CreateObject("Minimap");
    untagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);

    // This camera has the right tag and is created before the live one, so a lookup by tag alone
    // could return it. It is ruled out by its inactive object, and the live one later by its
    // disabled component.
    GameObject* hidden = world.CreateObject("Old camera");
    hidden->tag = "MainCamera";
    hidden->AddComponent<Camera>();
    GameObject* live = world.CreateObject("Main Camera");
    live->tag = "MainCamera";
    Camera* main = live->AddComponent<Camera>();
    hidden->SetActive(false);
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace tf
