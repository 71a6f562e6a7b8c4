/*
 * Compares a striped scene drawn directly with the same scene captured and redrawn by a
 * WhirlEffect. The capture is opened and closed inside a running batch, and the picture reaches
 * the screen only with the later Draw. The tests cover a strong twist, a zero twist and a capture
 * that is never drawn.
 */
#include "engine/render/WhirlEffect.h"
#include "engine/render/RenderTestUtil.h"

namespace tf {
namespace {

// A scene whose every region is distinct: vertical stripes of 8 pixels, with a solid square in the middle.
void DrawStripes(SpriteBatch& batch, IntSize size) {
    for (int x = 0; x < size.w; x += 8) {
        const Color c = (x / 8) % 2 ? Color{1, 1, 1, 1} : Color{0, 0, 1, 1};
        batch.DrawRect({float(x), 0, 8, float(size.h)}, Affine2D::Identity(), c);
    }
    // The square covers 6 pixels each way from the centre, so the middle pixel stays red whatever
    // the angle.
    batch.DrawRect({size.w / 2.0f - 6, size.h / 2.0f - 6, 12, 12}, Affine2D::Identity(), {1, 0, 0, 1});
}

PixelBuffer DrawThroughWhirl(RenderDevice& device, SpriteBatch& batch, WhirlEffect& whirl) {
    device.BeginFrame(Color::Black());
    batch.Begin();
    whirl.BeginCapture(batch, Color::Black());
    DrawStripes(batch, device.Size());
    // The capture has to end before Draw, which paints the captured picture to the screen.
    whirl.EndCapture(batch);
    whirl.Draw(batch);
    batch.End();
    return device.ReadPixels();
}

class WhirlTest : public ::testing::Test {
protected:
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(160, 90);
    SpriteBatch batch{*device};
    // A grid of 32 x 18 cells over 160 x 90 pixels makes each cell 5 pixels square, with a
    // diagonal of about 7.1.
    WhirlEffect whirl{*device, 32, 18};

    PixelBuffer Plain() {
        device->BeginFrame(Color::Black());
        batch.Begin();
        DrawStripes(batch, device->Size());
        batch.End();
        return device->ReadPixels();
    }
};

TEST_F(WhirlTest, TurnsPixelsOffCentreButNotTheCentreOrBeyondTheRadius) {
    const PixelBuffer plain = Plain();
    whirl.SetAngle(120);
    // The radius is a fraction of the screen height: 0.45 * 90 = 40.5.
    whirl.SetRadius(0.45f); // 40.5 pixels
    const PixelBuffer twisted = DrawThroughWhirl(*device, batch, whirl);

    EXPECT_EQ(twisted.At(80, 45), plain.At(80, 45));
    EXPECT_EQ(twisted.At(80, 45), kRed);
    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x) {
            // Measured from the pixel's centre, hence the added halves.
            const float r = std::hypot(x + 0.5f - 80.0f, y + 0.5f - 45.0f);
            const bool changed = !Near(twisted.At(x, y), plain.At(x, y), 8);
            if (r > 10 && r < 35 && changed) ++changedInside;
            // 40.5 + 7.1 = 47.6, rounded up to 48.
            if (r > 48 && changed) ++changedOutside; // past the radius plus one cell diagonal
        }
    // The ring between 10 and 35 holds about 3500 pixels; many keep their colour because they land
    // on a stripe of the same colour.
    EXPECT_GT(changedInside, 500);
    EXPECT_EQ(changedOutside, 0);
}

TEST_F(WhirlTest, ZeroAngleGivesTheSceneBack) {
    const PixelBuffer plain = Plain();
    whirl.SetAngle(0);
    const PixelBuffer same = DrawThroughWhirl(*device, batch, whirl);
    int differing = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x)
            if (!Near(same.At(x, y), plain.At(x, y), 8)) ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(WhirlTest, CapturedPictureDoesNotLeakOntoTheScreenBeforeDraw) {
    device->BeginFrame(Color::Black());
    batch.Begin();
    whirl.BeginCapture(batch, Color::Black());
    DrawStripes(batch, device->Size());
    whirl.EndCapture(batch);
    batch.End();
    EXPECT_EQ(CountDiffering(device->ReadPixels(), kBlack), 0);
    // A null target means that drawing goes to the screen again once the capture has ended.
    EXPECT_EQ(device->Target(), nullptr);
}

} // namespace
} // namespace tf
