/*
 * Checks 2D affine transforms and the camera that maps between world units with y up and screen
 * pixels with y down. Transforms are tested first, for product order, inverse and mirroring. The
 * parameterised suite then builds a camera from each size, viewport and position, and compares its
 * visible rectangle, its two conversions and its view matrix with one another. A last test pins
 * the mapping to plain numbers.
 */
#include "engine/render/Affine2D.h"
#include "engine/render/Camera2D.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

void ExpectNear(Vec2 got, Vec2 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

TEST(Affine2DTest, ComposesRightToLeftAndInverts) {
    const Affine2D r = Affine2D::Rotation(90);
    const Affine2D t = Affine2D::Translation({10, 0});
    ExpectNear(r.Apply({1, 0}), {0, 1}); // counter-clockwise with y up
    // The right factor acts first: (1, 0) turns to (0, 1) and then moves to (10, 1). With the
    // factors swapped below, it moves to (11, 0) and then turns to (0, 11).
    ExpectNear((t * r).Apply({1, 0}), {10, 1});
    ExpectNear((r * t).Apply({1, 0}), {0, 11});

    const Affine2D m = Affine2D::TRS({3, -2}, 30, {2, -0.5f});
    for (Vec2 p : {Vec2{0, 0}, Vec2{1, 2}, Vec2{-7, 4.5f}})
        ExpectNear(m.Inverse().Apply(m.Apply(p)), p);
    // TRS scales first, then turns, then moves.
    const Affine2D manual =
        Affine2D::Translation({3, -2}) * Affine2D::Rotation(30) * Affine2D::Scale({2, -0.5f});
    ExpectNear(m.Apply({1.5f, -3}), manual.Apply({1.5f, -3}));
    // The determinant is 2 * -0.5 = -1: negative because one axis is flipped, and not zero, so the
    // inverse used above exists.
    EXPECT_LT(m.Determinant(), 0.0f); // a mirror
}

struct CameraCase {
    float size;
    IntSize viewport;
    Vec2 position;
};

class CameraConversions : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraConversions, MapTheViewEdgesAndRoundTrip) {
    const CameraCase& c = GetParam();
    Camera2D cam(c.size, c.viewport);
    cam.SetPosition(c.position);
    const float w = float(c.viewport.w);
    const float h = float(c.viewport.h);
    // Screen errors grow with the viewport, so the tolerance does too: 1920 pixels allow 1.92, 300
    // allow 0.3.
    const float tol = 1e-3f * std::max(w, h);

    const FloatRect visible = cam.VisibleWorldRect();
    EXPECT_NEAR(visible.h, 2 * c.size, 1e-4f);
    EXPECT_NEAR(visible.w / visible.h, w / h, 1e-4f);
    EXPECT_NEAR(cam.Aspect(), w / h, 1e-6f);

    // Camera position at the screen centre, top of the view at y = 0, bottom-left world corner at (0, h).
    ExpectNear(cam.WorldToScreen(c.position), {w / 2, h / 2}, tol);
    // The camera's size is half the visible height, so one size above the centre is the top edge.
    ExpectNear(cam.WorldToScreen({c.position.x, c.position.y + c.size}), {w / 2, 0}, tol);
    ExpectNear(cam.WorldToScreen({visible.x, visible.y}), {0, h}, tol);
    // World y grows up, so Bottom(), the rectangle's larger y, belongs to the top of the screen.
    ExpectNear(cam.ScreenToWorld({w, 0}), {visible.Right(), visible.Bottom()}, 1e-3f * c.size);

    for (Vec2 world : {Vec2{0, 0}, Vec2{12.5f, -3}, Vec2{-80, 40}}) {
        ExpectNear(cam.ScreenToWorld(cam.WorldToScreen(world)), world, 1e-3f * std::max(1.0f, c.size));
        ExpectNear(cam.ViewMatrix().Apply(world), cam.WorldToScreen(world), tol);
    }
    for (Vec2 screen : {Vec2{0, 0}, Vec2{w, h}, Vec2{w * 0.3f, h * 0.9f}})
        ExpectNear(cam.WorldToScreen(cam.ScreenToWorld(screen)), screen, tol);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraConversions,
                         ::testing::Values(CameraCase{16, {1920, 1080}, {0, 0}},
                                           CameraCase{16, {2400, 1080}, {55.5f, -3}}, // 20:9 phone
                                           CameraCase{5, {640, 480}, {-10, 7}},
                                           CameraCase{0.5f, {100, 300}, {1, 1}}));

TEST(Camera2DTest, ScreenYGrowsDownWhileWorldYGrowsUp) {
    // The view is 2 * 10 units high on 100 pixels, hence 5 pixels per unit. World (2, 3) lands at
    // 100 + 2 * 5 = 110 and 50 - 3 * 5 = 35.
    Camera2D cam(10, {200, 100}); // 5 pixels per unit
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 5.0f);
    ExpectNear(cam.WorldToScreen({2, 3}), {110, 35});
    ExpectNear(cam.ScreenToWorld({0, 100}), {-20, -10});
}

} // namespace
} // namespace tf
