/*
 * Checks where the sprite batch puts pixels, what colour they get and how many draw calls they
 * cost. Sprite cases draw a four-coloured texture through a camera and probe single pixels, so a
 * wrong turn, flip or pivot shows up as the wrong colour. Colour cases draw a white mesh over a
 * solid background to test tint, blending and clamping. The remaining tests read the batch's
 * statistics after End, measure a line's width and feed in a mesh with a bad index.
 */
#include "engine/render/Camera2D.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <vector>

namespace tf {
namespace {

// 8 x 8 texture with four coloured quadrants: red top-left, green top-right, blue bottom-left, yellow
// bottom-right, so every turn and flip lands the colours somewhere different.
std::shared_ptr<Texture> QuadrantTexture(RenderDevice& device) {
    // Row 0 is the top of the texture. The pixels are set one by one and reach the device only
    // with Apply, so that must come before the texture is drawn.
    auto t = Texture::Create(device, 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool right = x >= 4;
            const bool bottom = y >= 4;
            Color c = !bottom ? (right ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1})
                              : (right ? Color{1, 1, 0, 1} : Color{0, 0, 1, 1});
            t->SetPixel(x, y, c);
        }
    t->Apply();
    return t;
}

// One expected pixel, in screen coordinates from the top left. Compared exactly, so it should lie
// well inside a coloured area and not on an edge.
struct Probe {
    int x, y;
    Color8 want;
};

struct TransformCase {
    const char* name;
    Vec2 position; // world units; the camera shows 1 unit per pixel with (0, 0) at the screen centre
    float degrees;
    Vec2 scale;
    std::vector<Probe> probes;
};

class SpriteTransform : public OffscreenTest, public ::testing::WithParamInterface<TransformCase> {};

// The sprite is 32 x 32 pixels centred on the screen: it covers pixels 16..47 unless moved or scaled.
TEST_P(SpriteTransform, LandsColoursWhereTheTransformPutsThem) {
    const TransformCase& tc = GetParam();
    // Half the screen height as the camera size makes one world unit one pixel, so positions in
    // the cases can be read as pixels.
    Camera2D camera(kSize / 2.0f, device->Size());
    // At 8 / 32 = 0.25 pixels per unit, the 8-pixel texture becomes 32 units wide, which is 32
    // pixels here.
    SpriteFrame frame = SpriteFrame::Whole(QuadrantTexture(*device), 8.0f / 32.0f);

    device->BeginFrame(Color::Black());
    batch.Begin(camera.ViewMatrix());
    batch.DrawSprite(frame, Affine2D::TRS(tc.position, tc.degrees, tc.scale), Color::White());
    batch.End();
    const PixelBuffer img = device->ReadPixels();
    for (const Probe& p : tc.probes)
        EXPECT_EQ(img.At(p.x, p.y), p.want) << tc.name << " at " << p.x << ", " << p.y;
}

// The 45-degree case tests the outline as well as the colours. The corners of the square now lie
// about 22.6 pixels from the centre, straight up, down, left and right. So (32, 12), 20 above the
// centre, is inside and green, while (18, 18), about 19.8 away along the diagonal, is past the
// side at 16 and black.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTransform,
    ::testing::Values(
        TransformCase{"upright",
                      {0, 0},
                      0,
                      {1, 1},
                      {{24, 24, kRed},
                       {40, 24, kGreen},
                       {24, 40, kBlue},
                       {40, 40, kYellow},
                       {8, 8, kBlack},
                       {52, 32, kBlack}}},
        // Counter-clockwise in the world is counter-clockwise on screen: top-left goes to bottom-left.
        TransformCase{"turned 90",
                      {0, 0},
                      90,
                      {1, 1},
                      {{24, 24, kGreen}, {40, 24, kYellow}, {24, 40, kRed}, {40, 40, kBlue}}},
        TransformCase{
            "turned 45", {0, 0}, 45, {1, 1}, {{18, 18, kBlack}, {32, 12, kGreen}, {45, 45, kBlack}}},
        TransformCase{"mirrored x",
                      {0, 0},
                      0,
                      {-1, 1},
                      {{24, 24, kGreen}, {40, 24, kRed}, {24, 40, kYellow}, {40, 40, kBlue}}},
        TransformCase{"mirrored y",
                      {0, 0},
                      0,
                      {1, -1},
                      {{24, 24, kBlue}, {40, 24, kYellow}, {24, 40, kRed}, {40, 40, kGreen}}},
        // Half as wide, moved 8 units right and 8 up: covers x 32..47, y 8..39.
        TransformCase{
            "squashed and moved",
            {8, 8},
            0,
            {0.5f, 1},
            {{30, 16, kBlack}, {36, 16, kRed}, {44, 16, kGreen}, {36, 36, kBlue}, {44, 44, kBlack}}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so spaces are
        // replaced. Two cases must not end up with the same name.
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST(SpriteFrameTest, PivotIsTheSpritesOriginMeasuredFromBottomLeft) {
    auto device = RenderDevice::CreateOffscreen(64, 64);
    SpriteBatch batch(*device);
    Camera2D camera(32.0f, device->Size());
    // 8 / 16 = 0.5 pixels per unit makes the sprite 16 units, and the camera again shows one unit
    // per pixel.
    SpriteFrame frame = SpriteFrame::Whole(QuadrantTexture(*device), 8.0f / 16.0f); // 16 px square
    // With the pivot in its bottom-left corner, the sprite extends right and up from the screen
    // centre and covers x 32..47, y 16..31. The two black probes are left of it and below it.
    frame.pivot = {0.0f, 0.0f};
    device->BeginFrame(Color::Black());
    batch.Begin(camera.ViewMatrix());
    batch.DrawSprite(frame, Affine2D::Identity(), Color::White()); // bottom-left corner at the centre
    batch.End();
    const PixelBuffer img = device->ReadPixels();
    EXPECT_EQ(img.At(36, 20), kRed);
    EXPECT_EQ(img.At(44, 28), kYellow);
    EXPECT_EQ(img.At(28, 28), kBlack);
    EXPECT_EQ(img.At(36, 36), kBlack);
}

// The result to expect is the vertex colour times the tint, blended over the background by alpha
// and clamped last.
struct ColourCase {
    const char* name;
    Color under;      // solid full-screen colour drawn first
    Color meshColour; // vertex colour of a white quad drawn on top
    Color tint;
    Color8 want;
};

class SpriteColour : public OffscreenTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(SpriteColour, MultipliesBlendsAndClampsOnlyAtTheEnd) {
    const ColourCase& cc = GetParam();
    auto white = Texture::Create(*device, 2, 2);
    // Four white texels for a 2 x 2 texture: white multiplies by one, so only the vertex colour
    // and the tint decide the result.
    white->SetPixels(std::vector<Color>(4, Color::White()));
    white->Apply();
    const std::vector<MeshVertex> quad = {{{8, 8}, {0, 0}, cc.meshColour},
                                          {{56, 8}, {1, 0}, cc.meshColour},
                                          {{56, 56}, {1, 1}, cc.meshColour},
                                          {{8, 56}, {0, 1}, cc.meshColour}};
    // Two triangles share the diagonal from vertex 0 to vertex 2 and so cover the whole quad.
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    device->BeginFrame(Color::Black());
    batch.Begin();
    batch.DrawRect({0, 0, 64, 64}, Affine2D::Identity(), cc.under);
    batch.DrawMesh(white.get(), quad, indices, Affine2D::Identity(), cc.tint);
    batch.End();
    // Half of 255 is 127.5, which may round either way, so the comparison allows 2 per channel.
    EXPECT_PRED3(Near, device->ReadPixels().At(32, 32), cc.want, 2) << cc.name;
}

// In the half-alpha case, red stays at 0.5 + 0.5 = 1, while green and blue get 0.5 from the white
// quad and nothing from the background, or 128. In the last case, blue is 0.25 * 2 = 0.5, also
// 128.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteColour,
    ::testing::Values(
        ColourCase{
            "tint multiplies", Color::Black(), Color::White(), {1, 0.5f, 0.25f, 1}, {255, 128, 64, 255}},
        ColourCase{"half alpha blends over red",
                   {1, 0, 0, 1},
                   Color::White(),
                   {1, 1, 1, 0.5f},
                   {255, 128, 128, 255}},
        ColourCase{"zero alpha leaves what is under", {0, 0, 1, 1}, Color::White(), {1, 1, 1, 0}, kBlue},
        ColourCase{"over-bright clamps per channel",
                   Color::Black(),
                   Color::White(),
                   {2, 0.5f, -1, 1},
                   {255, 128, 0, 255}},
        // 0.5 x 2 = 1: if either factor were clamped first this would come out at half brightness.
        ColourCase{"over-bright tint times dim vertex",
                   Color::Black(),
                   {0.5f, 0.5f, 0.25f, 1},
                   {2, 2, 2, 1},
                   {255, 255, 128, 255}}),
    [](const auto& info) {
        // Over-bright names contain a hyphen, which GoogleTest does not accept either, so it is
        // replaced along with the spaces.
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ' || c == '-') c = '_';
        return n;
    });

TEST_F(OffscreenTest, ConsecutiveQuadsOfOneTextureShareADrawCall) {
    SpriteFrame a = SpriteFrame::Whole(QuadrantTexture(*device));
    // Same pixels but a second texture object: runs are split by which texture is used, not by
    // what it contains.
    SpriteFrame b = SpriteFrame::Whole(QuadrantTexture(*device));
    device->BeginFrame(Color::Black());
    batch.Begin();
    for (int i = 0; i < 5; ++i)
        batch.DrawSprite(a, Affine2D::Translation({float(i), 0}), Color::White());
    batch.DrawRect({0, 0, 4, 4}, Affine2D::Identity(), Color::White()); // solid: a break
    batch.DrawLine({0, 0}, {10, 10}, 2, Color::White());                // also solid: same run
    batch.DrawSprite(a, Affine2D::Identity(), Color::White());
    batch.DrawSprite(b, Affine2D::Identity(), Color::White());
    batch.End();
    // The runs are five sprites of a, then the rectangle with the line, then a, then b. The later
    // a cannot join the first run, because the solid shapes lie between them in drawing order. The
    // quads are 5 + 2 + 1 + 1 = 9.
    EXPECT_EQ(batch.Stats().drawCalls, 4);
    EXPECT_EQ(batch.Stats().quads, 9);
}

TEST_F(OffscreenTest, LinesAreAsWideAsAskedOnScreen) {
    device->BeginFrame(Color::Black());
    batch.Begin();
    // Four pixels centred on y = 32 cover rows 30 to 33, so rows 27 and 36 must stay black.
    batch.DrawLine({0, 32}, {64, 32}, 4, {0, 1, 0, 1});
    batch.End();
    const PixelBuffer img = device->ReadPixels();
    EXPECT_EQ(img.At(10, 31), kGreen);
    EXPECT_EQ(img.At(50, 32), kGreen);
    EXPECT_EQ(img.At(10, 27), kBlack);
    EXPECT_EQ(img.At(10, 36), kBlack);
}

TEST_F(OffscreenTest, BadMeshIsDroppedWithALogLine) {
    Log::SetStderrLevel(LogLevel::Error, false);
    // The log is reached through static calls and outlives a single test, so older lines have to
    // go before the errors are counted.
    Log::Clear();
    const std::vector<MeshVertex> v = {{{0, 0}, {0, 0}}, {{64, 0}, {1, 0}}, {{0, 64}, {0, 1}}};
    // Three vertices allow indices 0 to 2, so the 3 is just past the end. The whole mesh must be
    // dropped, not drawn in part.
    const std::vector<int> bad = {0, 1, 3};
    device->BeginFrame(Color::Black());
    batch.Begin();
    batch.DrawMesh(nullptr, v, bad, Affine2D::Identity(), Color::White());
    batch.End();
    EXPECT_EQ(batch.Stats().triangles, 0);
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 1);
    EXPECT_EQ(CountDiffering(device->ReadPixels(), kBlack), 0);
    // Puts the log's output level back for later tests. The checks above are EXPECT, not ASSERT,
    // so this line is reached even when one fails.
    Log::SetStderrLevel(LogLevel::Warning);
}

} // namespace
} // namespace tf
