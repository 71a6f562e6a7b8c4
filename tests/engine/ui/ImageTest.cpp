/*
 * Draws images to a small offscreen device, reads the pixels back and compares them with the
 * colours expected for fills, gradients, sliced borders, late textures and group alpha. The
 * fixture owns the device, the batch and the canvas, and its render function draws one complete
 * frame over black, so a pixel the image leaves alone stays black. Tests change a property and
 * render again with the same objects, which also shows that edits reach the next frame. A last
 * test draws nothing and sets properties by name through the animation interface.
 */
#include "UiTestUtil.h"

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/RuntimeTexture.h"
#include "engine/scene2d/SpriteLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gradient.h"

namespace tf {
namespace {

constexpr int kSize = 64;
constexpr Color8 kBlack8{0, 0, 0, 255};
constexpr Color8 kRed8{255, 0, 0, 255};

class ImageTest : public UiTest {
protected:
    // Has to be declared before the batch, which is built from it: members are initialised in
    // order of declaration and destroyed in reverse.
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(kSize, kSize);
    SpriteBatch batch{*device};
    Canvas* canvas = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        // The screen is as large as the render target, so screen positions and pixels coincide.
        Screen::SetSize({kSize, kSize});
        canvas = MakeScreenCanvas("Canvas", false);
    }

    // An image over the whole 64 x 64 screen.
    Image* FullScreenImage(Color c) {
        RectTransform* rt = MakeRect(*canvas, "Image", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Image* img = rt->gameObject().AddComponent<Image>();
        img->color = c;
        return img;
    }

    PixelBuffer Render() {
        device->BeginFrame(Color::Black());
        // The canvas has y growing upwards, pixel rows grow downwards. This maps y to 64 - y, so
        // the bottom edge at 0 lands at 64 and the top edge at 0.
        Affine2D yUpToPixels;
        yUpToPixels.d = -1;
        yUpToPixels.ty = kSize;
        batch.Begin(yUpToPixels);
        canvas->DrawWith(batch, yUpToPixels, nullptr, nullptr);
        // Ends the batch before the pixels are read, so that the sprites it has collected are part
        // of the picture.
        batch.End();
        return device->ReadPixels();
    }
};

// The limits are loose so that small rounding differences do not matter, while black, green and
// white still fail.
bool IsRed(Color8 c) {
    return c.r > 200 && c.g < 50 && c.b < 50;
}

// Pixels (x, y from the top-left) that must be inside and outside the fill, and the filled share.
struct FillCase {
    const char* what;
    FillMethod method;
    float amount;
    // The points stay a little away from the edge of the fill, so that rounding there cannot
    // decide a result: for a half fill the edge is at 32 and the nearest points are 30 and 34.
    std::vector<std::pair<int, int>> filled, empty;
    float share;
};

TEST_F(ImageTest, FillAmountCoversTheExpectedPart) {
    // The radial fill starts at the top and runs clockwise. An eighth is 45 degrees and ends at
    // the top-right corner: (40, 4) lies 8 right of and 28 above the centre, about 16 degrees, so
    // it is filled, while (60, 24) lies 28 right and 8 above, about 74 degrees, so it is not.
    const FillCase cases[] = {
        {"horizontal half fills the left half",
         FillMethod::Horizontal,
         0.5f,
         {{2, 32}, {30, 2}, {30, 61}},
         {{34, 32}, {62, 32}},
         0.5f},
        {"horizontal quarter", FillMethod::Horizontal, 0.25f, {{14, 32}}, {{18, 32}}, 0.25f},
        {"vertical half fills the bottom half",
         FillMethod::Vertical,
         0.5f,
         {{32, 62}, {2, 34}},
         {{32, 30}, {32, 2}},
         0.5f},
        {"radial quarter fills the top-right quadrant",
         FillMethod::Radial360,
         0.25f,
         {{48, 16}, {34, 2}, {62, 30}},
         {{16, 16}, {16, 48}, {48, 48}},
         0.25f},
        {"radial half fills the right half",
         FillMethod::Radial360,
         0.5f,
         {{48, 16}, {48, 48}},
         {{16, 16}, {16, 48}},
         0.5f},
        {"radial eighth stops at the corner",
         FillMethod::Radial360,
         0.125f,
         {{40, 4}},
         {{60, 24}, {24, 4}},
         0.125f},
        {"nothing at zero", FillMethod::Horizontal, 0.f, {}, {{1, 1}, {32, 32}}, 0.f},
    };
    Image* img = FullScreenImage({1, 0, 0, 1});
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        img->SetFillMethod(c.method);
        img->SetFillAmount(c.amount);
        PixelBuffer px = Render();
        for (auto [x, y] : c.filled)
            EXPECT_TRUE(IsRed(px.At(x, y))) << "at " << x << ", " << y;
        for (auto [x, y] : c.empty)
            EXPECT_EQ(px.At(x, y), kBlack8) << "at " << x << ", " << y;
        int red = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                red += IsRed(px.At(x, y)) ? 1 : 0;
        // A few points cannot show that the whole shape is right, so the red pixels are counted as
        // well. The tolerance of 0.03 allows about 123 of the 4096 pixels for the edges.
        EXPECT_NEAR(red / float(kSize * kSize), c.share, 0.03f);
    }
}

TEST_F(ImageTest, GradientRecoloursTopToBottomAndFollowsEdits) {
    Image* img = FullScreenImage(Color::White());
    Gradient* g = img->gameObject().AddComponent<Gradient>();
    g->startColor = {1, 0, 0, 1};
    g->endColor = {0, 0, 1, 1};
    PixelBuffer px = Render();
    EXPECT_GT(px.At(32, 1).r, 240);
    EXPECT_LT(px.At(32, 1).b, 15);
    EXPECT_GT(px.At(32, 62).b, 240);
    // Halfway from red to blue about half of the red is left, 128 of 255, with some room because
    // no pixel centre lies exactly in the middle.
    EXPECT_NEAR(px.At(32, 32).r, 128, 8);
    g->SetEndColor({0, 1, 0, 1});
    g->direction = GradientDirection::Horizontal;
    px = Render();
    EXPECT_GT(px.At(1, 32).r, 240);
    EXPECT_GT(px.At(62, 32).g, 240);
}

TEST_F(ImageTest, SlicedKeepsBordersAndPlainImageIsAColourRect) {
    // An 8 x 8 sprite: a 2-pixel green frame around red.
    auto tex = Texture::Create(*device, 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Rows and columns 0, 1, 6 and 7 form the frame, which leaves a red square of 4 x 4
            // inside.
            const bool frame = x < 2 || y < 2 || x >= 6 || y >= 6;
            tex->SetPixel(x, y, frame ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
        }
    tex->Apply();
    Image* img = FullScreenImage(Color::White());
    img->SetSpriteFrame(std::make_shared<SpriteFrame>(SpriteFrame::Whole(tex)), "test/panel");
    img->border = {2, 2, 2, 2};

    PixelBuffer stretched = Render();
    // The sprite is scaled by 64 / 8 = 8, so its 2-pixel frame covers 16 pixels and x = 10 is
    // still green. The border set above has no effect until the type is sliced.
    EXPECT_GT(stretched.At(10, 32).g, 200) << "stretched, the frame is 16 pixels wide";

    img->SetType(ImageType::Sliced);
    PixelBuffer sliced = Render();
    EXPECT_GT(sliced.At(0, 32).g, 200);
    EXPECT_GT(sliced.At(32, 63).g, 200);
    EXPECT_TRUE(IsRed(sliced.At(10, 32))) << "sliced, the frame stays 2 pixels wide";
    EXPECT_TRUE(IsRed(sliced.At(32, 32)));

    // Without a sprite the image is a plain rectangle in its own colour, right into the corners,
    // even though the border and the sliced type are still set.
    img->SetSpriteFrame(nullptr, "");
    img->color = {0, 0, 1, 1};
    PixelBuffer plain = Render();
    EXPECT_EQ(plain.At(0, 0), (Color8{0, 0, 255, 255}));
    EXPECT_EQ(plain.At(63, 63), (Color8{0, 0, 255, 255}));
}

// A run-time texture painted before any renderer exists (a headless match's health-bar notches): its image
// draws nothing (no plain rectangle over the bar) until a renderer exists, then shows the texture.
TEST_F(ImageTest, ARunTimeSpritePaintedHeadlessShowsOnceARendererExists) {
    RuntimeTexture tex(8, 8);
    tex.Fill({1, 0, 0, 1});
    tex.Apply();
    Image* img = FullScreenImage(Color::White());
    img->SetSpriteFrame(tex.CreateSprite());
    // The image has a sprite whose texture is not on a device yet. That must not be treated like
    // having no sprite, which would draw a rectangle in the image's white.
    EXPECT_EQ(Render().At(32, 32), kBlack8) << "nothing drawn, not a white rectangle";
    SpriteLibrary library(*device); // a renderer's library: the texture goes to its device
    // Neither the image nor its sprite was touched since the last frame: creating the library is
    // enough to make the texture appear.
    EXPECT_TRUE(IsRed(Render().At(32, 32)));
}

TEST_F(ImageTest, CanvasGroupAlphaAndDisabledImages) {
    Image* img = FullScreenImage({1, 0, 0, 1});
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    // The group sits on the canvas object and fades the image below it: half of 255 over black is
    // about 128.
    EXPECT_NEAR(Render().At(32, 32).r, 128, 3);
    // Back to full alpha, so that the black in the last check comes from disabling the image
    // alone.
    group->alpha = 1;
    img->SetEnabled(false);
    EXPECT_EQ(Render().At(32, 32), kBlack8);
}

} // namespace
} // namespace tf

namespace tf {
namespace {

// Clips drive UI colours through the animation interface.
TEST(GraphicAnimationTest, ClipPropertiesReachColourAlphaAndFill) {
    World world;
    world.MakeCurrent();
    GameObject* o = world.CreateObject("Flash");
    Image* img = o->AddComponent<Image>();
    Gradient* g = o->AddComponent<Gradient>();
    // Goes through the base interface, where properties are known just by name, as they are to a
    // clip.
    AnimatableProperties& asImage = *img;
    EXPECT_TRUE(asImage.SetAnimatedFloat("alpha", 0.25f));
    EXPECT_TRUE(asImage.SetAnimatedFloat("fillAmount", 0.5f));
    EXPECT_TRUE(asImage.SetAnimatedColor("color", {1, 0, 0, 1}));
    // An unknown name is reported by returning false, so a caller can tell that nothing was set.
    EXPECT_FALSE(asImage.SetAnimatedFloat("sparkle", 1));
    // The colour carries its own alpha and was set last, so it replaces the 0.25 from before; in
    // the other order the alpha would have remained.
    EXPECT_EQ(img->color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(img->fillAmount, 0.5f);
    AnimatableProperties& asGradient = *g;
    EXPECT_TRUE(asGradient.SetAnimatedColor("endColor", {0, 0, 1, 1}));
    // The gradient runs from top to bottom unless told otherwise, and position 0 is the bottom,
    // where the end colour applies in full.
    EXPECT_EQ(g->ColorAt(0, 0), (Color{0, 0, 1, 1}));
}

} // namespace
} // namespace tf
