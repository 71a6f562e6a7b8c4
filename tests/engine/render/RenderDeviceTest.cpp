/*
 * Checks the render device itself, offscreen and in a real window. Both main tests paint four
 * coloured quarters and read the pixels back: the offscreen one compares them with a saved PNG,
 * and the window one sends them through the whirl effect for three frames. The window test then
 * switches fullscreen on and off and finally destroys the device before the objects that use it.
 */
#include "engine/render/RenderTestUtil.h"
#include "engine/render/Texture.h"
#include "engine/render/WhirlEffect.h"

#include <SDL.h>
#include <cstdlib>

namespace tf {
namespace {

// Paints one quarter each in red, green, blue and half-transparent yellow, in pixels from the top
// left. The last quarter shows whatever was cleared beneath it, which is how blending gets tested.
void DrawCorners(SpriteBatch& batch, IntSize size) {
    const float w = float(size.w), h = float(size.h);
    batch.DrawRect({0, 0, w / 2, h / 2}, Affine2D::Identity(), {1, 0, 0, 1});
    batch.DrawRect({w / 2, 0, w / 2, h / 2}, Affine2D::Identity(), {0, 1, 0, 1});
    batch.DrawRect({0, h / 2, w / 2, h / 2}, Affine2D::Identity(), {0, 0, 1, 1});
    batch.DrawRect({w / 2, h / 2, w / 2, h / 2}, Affine2D::Identity(), {1, 1, 0, 0.5f});
}

TEST(OffscreenDeviceTest, ScreenshotIsAPngThatLoadsBackPixelForPixel) {
    auto device = RenderDevice::CreateOffscreen(48, 32);
    EXPECT_EQ(device->Backend(), RenderBackend::Offscreen);
    EXPECT_TRUE(device->IsSoftware());
    EXPECT_EQ(device->Size(), (IntSize{48, 32}));
    SpriteBatch batch(*device);
    device->BeginFrame({0.2f, 0.2f, 0.2f, 1});
    batch.Begin();
    DrawCorners(batch, device->Size());
    batch.End();
    device->EndFrame();

    const auto dir = TestOutputDir("screenshot");
    const std::string path = (dir / "frame.png").string();
    device->SaveScreenshot(path);
    const PixelBuffer shot = PixelBuffer::LoadPng(path);
    // The live pixels are read again after the file is written, so saving must leave the frame as
    // it was.
    const PixelBuffer live = device->ReadPixels();
    ASSERT_EQ(shot.Width(), 48);
    ASSERT_EQ(shot.Height(), 32);
    int differing = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            if (!(shot.At(x, y) == live.At(x, y))) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(shot.At(5, 5), kRed);
    // Red and green are 0.5 * 1 + 0.5 * 0.2 = 0.6, or 153. Blue is 0.5 * 0.2 = 0.1, or about 26.
    // The tolerance of 2 allows for rounding.
    EXPECT_PRED3(Near, shot.At(40, 28), (Color8{153, 153, 26, 255}), 2); // half yellow over grey
    EXPECT_EQ(Texture::Load(*device, path)->Width(), 48);

    EXPECT_THROW(device->SaveScreenshot((dir / "no/such/folder/x.png").string()), std::runtime_error);
}

TEST(OffscreenDeviceTest, RejectsAnEmptySize) {
    EXPECT_THROW(RenderDevice::CreateOffscreen(0, 10), std::runtime_error);
}

// Opens a real window. Runs only with a display (CTest runs it under xvfb-run).
TEST(WindowDeviceTest, OpensDrawsPresentsAndTogglesFullscreen) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    WindowOptions options;
    options.title = "render test";
    options.width = 320;
    options.height = 180;
    auto device = RenderDevice::CreateWindowed(options);
    EXPECT_EQ(device->Backend(), RenderBackend::Window);
    const IntSize drawable = device->Size();
    const IntSize window = device->WindowSize();
    // On high-density displays the drawable has more pixels than the window has units, so only a
    // lower bound can be checked.
    EXPECT_GE(drawable.w, window.w);
    EXPECT_GE(drawable.h, window.h);
    EXPECT_GT(window.w, 0);

    SpriteBatch batch(*device);
    WhirlEffect whirl(*device, 32, 18);
    whirl.SetAngle(90);
    whirl.SetRadius(0.4f);
    for (int frame = 0; frame < 3; ++frame) {
        device->BeginFrame(Color::Black());
        batch.Begin();
        // The capture is opened and closed inside the batch's Begin and End, and Draw comes after
        // EndCapture, once the picture is complete.
        whirl.BeginCapture(batch, Color::Black());
        DrawCorners(batch, device->Size());
        whirl.EndCapture(batch);
        whirl.Draw(batch);
        batch.End();
        // Read before EndFrame: once a window's frame has been presented, SDL no longer guarantees
        // what the back buffer holds.
        const PixelBuffer img = device->ReadPixels();
        EXPECT_EQ(img.Width(), drawable.w);
        // The probes sit two pixels in from the top corners, where the whirl must leave the
        // colours as drawn.
        EXPECT_EQ(img.At(2, 2), kRed) << "frame " << frame << " on " << device->RendererName();
        EXPECT_EQ(img.At(drawable.w - 3, 2), kGreen);
        if (frame == 2) {
            // Setting TF_RENDER_SHOT to a path saves the last frame for a look by eye.
            if (const char* out = std::getenv("TF_RENDER_SHOT")) img.SavePng(out);
        }
        device->EndFrame();
    }

    // Fullscreen and back, twice: the window covers its display, then has its own size again (under X11
    // without a window manager SDL's desktop fullscreen reported the display's size for an unchanged window).
    SDL_Rect bounds{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(device->Window()), &bounds), 0);
    for (int round = 0; round < 2; ++round) {
        device->SetFullscreen(true);
        // Lets SDL take in the window events caused by the switch before the size is asked for.
        SDL_PumpEvents();
        EXPECT_TRUE(device->IsFullscreen());
        EXPECT_EQ(device->WindowSize().w, bounds.w) << "round " << round;
        EXPECT_EQ(device->WindowSize().h, bounds.h) << "round " << round;
        device->SetFullscreen(false);
        SDL_PumpEvents();
        EXPECT_FALSE(device->IsFullscreen());
        EXPECT_EQ(device->WindowSize().w, window.w) << "round " << round;
        EXPECT_EQ(device->WindowSize().h, window.h) << "round " << round;
    }
    // Locals are destroyed in reverse order, which would leave the device until last, so only this
    // explicit reset puts the batch and the effect in the opposite situation.
    device.reset(); // the batch and the effect outlive the device: their destructors must not touch it
}

} // namespace
} // namespace tf
