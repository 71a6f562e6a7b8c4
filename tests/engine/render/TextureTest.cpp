/*
 * Checks textures from editing pixels in memory to loading named sprite frames from an atlas.
 * Runtime textures are changed, applied and drawn at their own size, so each texel can be read
 * back as one screen pixel. Cache and atlas tests first write a small two-coloured PNG and a JSON
 * manifest to a test folder, then load them through the texture cache. A table of broken manifests
 * checks that every error names the file and the faulty field.
 */
#include "engine/render/Texture.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

#include <fstream>
#include <vector>

namespace tf {
namespace {

// Draws the texture pixel for pixel with its top-left at (8, 8).
PixelBuffer DrawOneToOne(RenderDevice& device, SpriteBatch& batch, const Texture& t) {
    device.BeginFrame(Color::Black());
    batch.Begin();
    const float w = float(t.Width()), h = float(t.Height());
    // The corners run clockwise from the top left, and the quad is exactly as large as the
    // texture. Texel (x, y) therefore lands on screen pixel (8 + x, 8 + y).
    batch.DrawQuad(&t, {Vec2{8, 8}, {8 + w, 8}, {8 + w, 8 + h}, {8, 8 + h}}, {0, 0, 1, 1},
                   Affine2D::Identity(), Color::White());
    batch.End();
    return device.ReadPixels();
}

TEST_F(OffscreenTest, RuntimeTextureShowsItsPixelsAfterApply) {
    auto t = Texture::Create(*device, 8, 8);
    std::vector<Color> fill(64, Color{0, 0, 1, 1});
    t->SetPixels(fill);
    // The red pixel is off the diagonal, and (5, 2) is checked for blue further down, so swapping
    // x and y would be noticed.
    t->SetPixel(2, 5, Color{1, 0, 0, 1});
    // GetPixel reads the copy in memory, so it shows the edit before Apply has sent anything to
    // the device.
    EXPECT_EQ(t->GetPixel(2, 5), kRed);
    EXPECT_TRUE(t->IsDirty());
    t->Apply();
    PixelBuffer img = DrawOneToOne(*device, batch, *t);
    EXPECT_EQ(img.At(8 + 2, 8 + 5), kRed);
    EXPECT_EQ(img.At(8 + 5, 8 + 2), kBlue);

    // Edits stay on the CPU until the next Apply.
    t->SetPixel(2, 5, Color{0, 1, 0, 1});
    img = DrawOneToOne(*device, batch, *t);
    // The texture now holds green in memory, but drawing still shows the red from the last Apply.
    EXPECT_EQ(img.At(8 + 2, 8 + 5), kRed);
    t->Apply();
    img = DrawOneToOne(*device, batch, *t);
    EXPECT_EQ(img.At(8 + 2, 8 + 5), kGreen);
}

TEST_F(OffscreenTest, RuntimeTextureRejectsWrongSizesAndOutOfRangePixels) {
    Log::SetStderrLevel(LogLevel::Warning, false);
    Log::Clear();
    auto t = Texture::Create(*device, 4, 4);
    // A 4 x 4 texture needs 16 colours. With 15 the call must change nothing, not even the first
    // 15 pixels, and it logs the one error counted below.
    t->SetPixels(std::vector<Color>(15, Color::White()));
    // The valid range is 0 to 3, so 4 and -1 are the nearest misses on each side. Each gives one
    // warning and is otherwise ignored.
    t->SetPixel(4, 0, Color::White());
    t->SetPixel(-1, 0, Color::White());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(t->GetPixel(x, y), Color8{});
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 1);
    EXPECT_EQ(Log::CountLevel(LogLevel::Warning), 2);
    EXPECT_THROW(Texture::Create(*device, 0, 4), std::runtime_error);
    // Restores the log output for the tests that follow.
    Log::SetStderrLevel(LogLevel::Warning);
}

// Writes a 16 x 8 PNG: left half red, right half green.
std::string WriteTwoColourPng(const std::filesystem::path& dir) {
    // With the colour change at x = 8, the two 8 x 8 frames cut from this image are each a single
    // colour, so a shifted source rectangle shows.
    PixelBuffer img(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            img.Set(x, y, x < 8 ? kRed : kGreen);
    const std::string path = (dir / "atlas.png").string();
    img.SavePng(path);
    return path;
}

std::string WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete when its
    // path is returned.
    std::ofstream(path) << text;
    return path.string();
}

TEST_F(OffscreenTest, TextureCacheSharesOneTexturePerPath) {
    const auto dir = TestOutputDir("cache");
    const std::string png = WriteTwoColourPng(dir);
    TextureCache cache(*device);
    auto a = cache.Get(png);
    auto b = cache.Get(png);
    // Equal pointers, not just equal pixels: the second Get returns the same texture object.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->Width(), 16);
    EXPECT_EQ(a->Height(), 8);
    EXPECT_EQ(cache.Size(), 1u);

    const std::string missing = (dir / "nope.png").string();
    try {
        cache.Get(missing);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
    // A failed load must leave no entry behind, not even an empty one.
    EXPECT_FALSE(cache.Contains(missing));
}

TEST_F(OffscreenTest, AtlasLoadsNamedFramesAndDrawsThem) {
    const auto dir = TestOutputDir("atlas");
    WriteTwoColourPng(dir);
    // The top-level pixelsPerUnit of 8 serves frames without their own, such as "left"; "right"
    // overrides it with 4. The extra fields bakedBy and trimmed must not stop the load. The image
    // path is relative to the manifest's folder.
    const std::string manifest = WriteFile(dir / "atlas.json", R"({
        "atlas": "atlas.png", "bakedBy": "a tool", "pixelsPerUnit": 8,
        "sprites": [
            {"name": "left", "x": 0, "y": 0, "w": 8, "h": 8, "pivotX": 0.5, "pivotY": 0, "trimmed": false},
            {"name": "right", "x": 8, "y": 0, "w": 8, "h": 8, "pivotX": 0.25, "pivotY": 0.75, "pixelsPerUnit": 4}
        ]})");
    TextureCache cache(*device);
    const SpriteAtlas atlas = SpriteAtlas::Load(cache, manifest);
    ASSERT_EQ(atlas.Frames().size(), 2u);
    const SpriteFrame& right = atlas.Get("right");
    EXPECT_EQ(right.source, (FloatRect{8, 0, 8, 8}));
    EXPECT_EQ(right.pivot, (Vec2{0.25f, 0.75f}));
    EXPECT_EQ(right.pixelsPerUnit, 4.0f);
    EXPECT_EQ(atlas.Get("left").pixelsPerUnit, 8.0f);
    // Frames of one atlas share its texture and differ only in source rectangle, pivot and scale.
    EXPECT_EQ(atlas.Get("left").texture.get(), right.texture.get());
    // Find answers an unknown name with null, while Get throws, so only the result of Find needs a
    // null check.
    EXPECT_EQ(atlas.Find("middle"), nullptr);
    EXPECT_THROW(atlas.Get("middle"), std::runtime_error);

    // "right" is 2 x 2 units; at 16 pixels per unit it covers 32 x 32 pixels around the pivot.
    device->BeginFrame(Color::Black());
    // Without a camera, this matrix does its work: it scales by 16, flips y to point down and
    // moves the origin to (32, 32).
    batch.Begin(Affine2D::Translation({32, 32}) * Affine2D::Scale({16, -16}));
    batch.DrawSprite(right, Affine2D::Identity(), Color::White());
    batch.End();
    const PixelBuffer img = device->ReadPixels();
    EXPECT_EQ(img.At(32, 32), kGreen);
    // The pivot is 0.75 up from the bottom, so the sprite reaches 0.75 * 32 = 24 pixels below it,
    // to y = 56. Row 50 is inside.
    EXPECT_EQ(img.At(50, 50), kGreen);
    EXPECT_EQ(img.At(60, 40), kBlack); // right edge at 32 + 0.75 * 32 = 56
    EXPECT_EQ(img.At(20, 40), kBlack); // left edge at 32 - 0.25 * 32 = 24
    EXPECT_EQ(img.At(40, 20), kBlack); // top edge at 32 - 0.25 * 32 = 24
}

struct AtlasErrorCase {
    const char* name;
    std::string json;
    std::string mustMention; // besides the manifest path
};

class AtlasErrors : public OffscreenTest, public ::testing::WithParamInterface<AtlasErrorCase> {};

TEST_P(AtlasErrors, NameTheFileAndTheField) {
    const auto dir = TestOutputDir("atlas_errors");
    // The cases that name atlas.png need a real image, so that loading gets as far as the sprite
    // entries.
    WriteTwoColourPng(dir);
    // Each case overwrites the same broken.json in the shared folder.
    const std::string manifest = WriteFile(dir / "broken.json", GetParam().json);
    TextureCache cache(*device);
    try {
        SpriteAtlas::Load(cache, manifest);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(manifest), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().mustMention), std::string::npos) << what;
    }
}

// Sprite entries count from zero, and the cases about the second one put a valid entry first, so
// the index in the message must be the real one. The outside case starts at x = 10 and is 8 wide,
// so it ends at 18 in an image of 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasErrors,
    ::testing::Values(AtlasErrorCase{"no_atlas", R"({"sprites": []})", "atlas: missing"},
                      AtlasErrorCase{"missing_pivot",
                                     R"({"atlas": "atlas.png", "sprites": [
                           {"name": "a", "x": 0, "y": 0, "w": 8, "h": 8, "pivotX": 0.5, "pivotY": 0.5},
                           {"name": "b", "x": 8, "y": 0, "w": 8, "h": 8, "pivotX": 0.5}]})",
                                     "sprites[1].pivotY: missing"},
                      AtlasErrorCase{"text_for_a_number",
                                     R"({"atlas": "atlas.png", "sprites": [
                           {"name": "a", "x": "0", "y": 0, "w": 8, "h": 8, "pivotX": 0.5, "pivotY": 0.5}]})",
                                     "sprites[0].x: expected a number, found string"},
                      AtlasErrorCase{"outside_the_png",
                                     R"({"atlas": "atlas.png", "sprites": [
                           {"name": "a", "x": 10, "y": 0, "w": 8, "h": 8, "pivotX": 0.5, "pivotY": 0.5}]})",
                                     "sprites[0].x: rectangle lies outside the 16 x 8 atlas"},
                      AtlasErrorCase{"duplicate_name",
                                     R"({"atlas": "atlas.png", "sprites": [
                           {"name": "a", "x": 0, "y": 0, "w": 8, "h": 8, "pivotX": 0.5, "pivotY": 0.5},
                           {"name": "a", "x": 8, "y": 0, "w": 8, "h": 8, "pivotX": 0.5, "pivotY": 0.5}]})",
                                     "sprites[1].name: duplicate"},
                      AtlasErrorCase{"missing_png", R"({"atlas": "gone.png", "sprites": []})", "gone.png"},
                      AtlasErrorCase{"not_json", R"({"atlas": )", "invalid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tf
