/*
 * Exercises sprite lookup against real files: each fixture test writes manifests and PNGs into a
 * temporary folder, points a library at it and asks for sprites as "atlas folder/sprite name". A
 * lookup loads the atlas it needs, and the tests then check the frame's geometry, how long the
 * atlas stays loaded and what a malformed manifest reports. Idle time is counted in EndFrame
 * calls, so the release test drives it with loops and not with a clock. The sorting-layer list
 * gets similar bad-file checks, without the library.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/DataError.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/SortingLayers.h"
#include "engine/scene2d/SpriteLibrary.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// The process id in the path keeps test processes running at the same time apart. Within one
// process the same name gives the same folder, so it is emptied first and no test sees files left
// by the one before.
fs::path FreshDir(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("tf_scene2d_tests_" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read back at once.
    std::ofstream(p) << text;
}

// Member order matters: the library is built on the device, so the device is declared first and
// outlives it. The constructor supplies only a 64 x 32 atlas.png; each test that loads from disk
// writes its own manifest.
class SpriteLibraryTest : public ::testing::Test {
protected:
    SpriteLibraryTest() {
        library.SetBakedArtDir(root.string());
        fs::create_directories(root / "units/club");
        PixelBuffer(64, 32).SavePng((root / "units/club/atlas.png").string());
    }
    fs::path root = FreshDir("library");
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(8, 8);
    SpriteLibrary library{*device};
};

TEST_F(SpriteLibraryTest, ReadsTheBakersManifestWithTopLeftPivots) {
    Write(root / "units/club/manifest.json", R"({"atlas": {"file": "atlas.png", "width": 64, "height": 32},
        "pixelsPerUnit": 20,
        "sprites": [{"name": "head", "atlasRect": [10, 2, 20, 16], "pivot": [0.25, 0.75], "order": 3}]})");
    const SpritePtr head = library.Find("units/club/head");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->source, (FloatRect{10, 2, 20, 16}));
    EXPECT_NEAR(head->pivot.x, 0.25f, 1e-6f);
    EXPECT_NEAR(head->pivot.y, 0.25f, 1e-6f); // 0.75 down from the top = 0.25 up from the bottom
    // 20 pixels wide at 20 pixels per unit is 1 unit.
    EXPECT_NEAR(head->SizeInUnits().x, 1.0f, 1e-6f);
    EXPECT_TRUE(library.HasAtlas("units/club"));
    EXPECT_EQ(library.Find("units/club/tail"), nullptr);
}

// An atlas nothing has looked up for the idle time and nothing holds is released, texture and all, and comes
// back on the next lookup; one still looked up, or whose frame or texture something keeps, stays.
TEST_F(SpriteLibraryTest, IdleAtlasesNothingHoldsAreReleasedAndComeBackWhenLookedUp) {
    for (const char* atlas : {"units/club", "units/axe", "units/bow"}) {
        fs::create_directories(root / atlas);
        PixelBuffer(64, 32).SavePng((root / atlas / "atlas.png").string());
        Write(root / atlas / "manifest.json", R"({"atlas": {"file": "atlas.png", "width": 64, "height": 32},
            "sprites": [{"name": "head", "atlasRect": [0, 0, 8, 8], "pivot": [0.5, 0.5]},
                        {"name": "arm", "atlasRect": [8, 0, 8, 8], "pivot": [0.5, 0.5]}]})");
    }
    library.SetIdleRelease(100);
    // The returned frame is dropped at once, so nothing outside the library holds this atlas.
    ASSERT_TRUE(library.Find("units/club/head"));
    SpritePtr keptFrame = library.Find("units/axe/arm"); // a sprite renderer's cached frame
    // Only the texture is kept; the frame it came from is a temporary that dies with this
    // statement. This covers a holder of the texture alone, where the line above covers a holder
    // of a frame.
    std::shared_ptr<Texture> keptTexture = library.Find("units/bow/head")->texture;
    const std::string clubPng = (root / "units/club/atlas.png").string();
    ASSERT_TRUE(library.Textures().Contains(clubPng));
    // 99 frames is one short of the limit of 100, so the single EndFrame after the first check is
    // what makes the club atlas due.
    for (int frame = 0; frame < 99; ++frame)
        library.EndFrame();
    EXPECT_EQ(library.ReleaseIdleAtlases(), 0); // not idle long enough yet
    library.EndFrame();
    EXPECT_EQ(library.ReleaseIdleAtlases(), 1);
    EXPECT_FALSE(library.HasAtlas("units/club"));
    EXPECT_FALSE(library.Textures().Contains(clubPng));
    EXPECT_TRUE(library.HasAtlas("units/axe"));
    EXPECT_TRUE(library.HasAtlas("units/bow"));

    // Looked up again: loaded again, and it counts as used from now.
    const SpritePtr again = library.Find("units/club/arm");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->source, (FloatRect{8, 0, 8, 8}));
    EXPECT_TRUE(library.HasAtlas("units/club"));
    // Once their holders let go, the other two go by themselves (EndFrame sweeps now and then); a lookup
    // every frame keeps the first.
    keptFrame.reset();
    keptTexture.reset();
    // 200 frames is twice the idle limit, which leaves time for a periodic sweep after the limit
    // has passed; ReleaseIdleAtlases is not called here.
    for (int frame = 0; frame < 200; ++frame) {
        library.EndFrame();
        ASSERT_TRUE(library.Find("units/club/head"));
    }
    EXPECT_FALSE(library.HasAtlas("units/axe"));
    EXPECT_FALSE(library.HasAtlas("units/bow"));
    EXPECT_TRUE(library.HasAtlas("units/club"));
    EXPECT_EQ(library.LoadedAtlasCount(), 1u);

    library.SetIdleRelease(0); // keeps everything
    for (int frame = 0; frame < 300; ++frame)
        library.EndFrame();
    EXPECT_EQ(library.ReleaseIdleAtlases(), 0);
    EXPECT_TRUE(library.HasAtlas("units/club"));
}

TEST_F(SpriteLibraryTest, BadManifestsNameTheFileAndField) {
    struct Case {
        const char* manifest;
        const char* field;
    };
    // Each manifest breaks one thing. In the third, x 60 plus width 10 reaches 70, past the
    // 64-pixel width of the fixture's PNG; the manifest itself states no size.
    for (
        Case c :
        {Case{R"({"sprites": []})", "atlas"},
         Case{R"({"atlas": {"file": "atlas.png"}, "sprites": [{"name": "a", "pivot": [0, 0]}]})",
              "sprites[0].atlasRect"},
         Case{
             R"({"atlas": {"file": "atlas.png"}, "sprites": [{"name": "a", "atlasRect": [60, 0, 10, 10], "pivot": [0, 0]}]})",
             "sprites[0].atlasRect"},
         Case{
             R"({"atlas": {"file": "atlas.png"}, "sprites": [{"name": "a", "atlasRect": [0, 0, 10, 10], "pivot": [0]}]})",
             "sprites[0].pivot"},
         Case{R"({"atlas": {"file": "missing.png"}, "sprites": []})", "atlas.file"}}) {
        // Every case overwrites the same manifest and uses the same library, so each depends on
        // LoadAtlas reading the file again after the previous failure.
        Write(root / "units/club/manifest.json", c.manifest);
        try {
            library.LoadAtlas("units/club");
            ADD_FAILURE() << "accepted " << c.manifest;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("manifest.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

TEST_F(SpriteLibraryTest, RunTimeFramesAndNameSplitting) {
    // The split is at the last slash, so the atlas part may hold slashes itself; a name with none
    // gets an empty atlas part.
    EXPECT_EQ(SpriteLibrary::SplitName("ages/1/club/head"),
              (std::pair<std::string, std::string>{"ages/1/club", "head"}));
    EXPECT_EQ(SpriteLibrary::SplitName("bar"), (std::pair<std::string, std::string>{"", "bar"}));
    auto f = std::make_shared<SpriteFrame>();
    // No such folder exists under the art root, so the lookup can only succeed through the frame
    // added here, and it must return that same object.
    library.Add("runtime/bar", f);
    EXPECT_EQ(library.Find("runtime/bar"), f);
}

TEST(SortingLayersTest, LoadsTheGameListAndRejectsBadFiles) {
    const auto names = SortingLayers::Load(SortingLayers::DefaultPath());
    ASSERT_FALSE(names.empty());
    EXPECT_NE(std::find(names.begin(), names.end(), "Default"), names.end());

    const fs::path dir = FreshDir("layers");
    struct Case {
        const char* text;
        const char* field;
    };
    // The index in the expected path is that of the offending entry: 1 for the number among
    // strings, 2 for the second "A". The last text is broken JSON, which has no field to name, so
    // its path is empty.
    for (Case c : {Case{R"({})", "layers"}, Case{R"({"layers": []})", "layers"},
                   Case{R"({"layers": ["A", 3]})", "layers[1]"},
                   Case{R"({"layers": ["A", "B", "A"]})", "layers[2]"}, Case{R"([1)", ""}}) {
        Write(dir / "layers.json", c.text);
        try {
            SortingLayers::Load((dir / "layers.json").string());
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const DataError& e) {
            // Compared whole, because a substring search for the empty path would match anything.
            EXPECT_EQ(e.path(), c.field) << c.text;
            EXPECT_NE(e.file().find("layers.json"), std::string::npos);
        }
    }
}

} // namespace
} // namespace tf
