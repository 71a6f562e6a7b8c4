// The art baker on small SVGs written by the tests: parts rendered alone and trimmed, pivots from each
// source, the atlas holding the same pixels, and errors that name the file.
#include "artbake/ArtBaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tf {
namespace {

namespace fs = std::filesystem;

// Each test works in its own folder under the temp directory. The folder name joins the process id
// and the test's name, so neither parallel processes nor tests run one after another in one
// process see each other's files. TearDown deletes the folder with everything baked into it.
class ArtBakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tf_artbake_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary stream closes at the end of its statement, so the file is complete on disk
    // before its path is returned. Writing the same name twice in a test replaces the first file.
    std::string WriteSvg(const std::string& body, const std::string& name = "thing.svg") {
        const fs::path path = dir_ / name;
        std::ofstream(path) << body;
        return path.string();
    }
    // A default ArtBakeOptions holds no scale and Bake refuses it, so the tests that expect a bake
    // to work start from here.
    static ArtBakeOptions Scale(double scale) {
        ArtBakeOptions o;
        o.scale = scale;
        return o;
    }
    fs::path dir_;
};

// Three parts: a blue box whose bounds a green dot overlaps, the dot with a red pivot marker, and a plain
// bar.
const char* kThreeParts = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">
  <g id="box" data-pivot="0 1"><rect x="2" y="4" width="10" height="10" fill="#0000ff"/></g>
  <g id="dot">
    <circle cx="10" cy="8" r="3" fill="#00ff00"/>
    <circle id="dot_pivot" cx="11.5" cy="9" r="0.5" fill="#ff0000"/>
  </g>
  <g id="guide" data-bake="skip"><rect x="0" y="0" width="40" height="20" fill="#ffff00"/></g>
  <g id="bar"><rect x="20" y="2" width="16" height="4" fill="#0000ff"/></g>
</svg>)";

// The top byte of a pixel is its alpha. Only a fully opaque pixel of exactly this colour counts,
// so the blended pixels along a smoothed edge never match.
bool HasColour(const RgbaImage& image, uint32_t rgb) {
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const uint32_t p = image.Pixel(x, y);
            if ((p >> 24) == 0xff && (p & 0xffffff) == rgb) return true;
        }
    return false;
}

TEST_F(ArtBakerTest, PartsAreRenderedAloneTrimmedWithMarginAndPlaced) {
    const BakedArt art = ArtBaker(Scale(2)).Bake(WriteSvg(kThreeParts), "demo/thing.svg");
    ASSERT_EQ(art.sprites.size(), 3u); // the skipped guide group is no part
    // Sprites come in the order of their groups in the SVG. The other tests rely on this when they
    // take 0, 1 and 2 as box, dot and bar.
    EXPECT_EQ(art.sprites[0].name, "box");
    EXPECT_EQ(art.sprites[1].name, "dot");
    EXPECT_EQ(art.sprites[2].name, "bar");

    const BakedSprite& box = art.sprites[0];
    // 10 x 10 units at 2 px per unit, plus 2 px on each side.
    EXPECT_EQ(box.image.Width(), 24);
    EXPECT_EQ(box.image.Height(), 24);
    EXPECT_DOUBLE_EQ(box.position[0], 1.0); // 2 units minus the 1-unit (2 px) margin
    // The rect starts at y = 4, and the 2 px margin is 1 unit at this scale: 4 - 1 = 3.
    EXPECT_DOUBLE_EQ(box.position[1], 3.0);
    EXPECT_FALSE(HasColour(box.image, 0x00ff00)) << "the dot overlapping the box must not be in its sprite";
    // The yellow guide covers the whole canvas, so it would show in this sprite if skipped groups
    // were still drawn.
    EXPECT_FALSE(HasColour(box.image, 0xffff00));
    // Margin rows and columns are clear; the next ones are drawn (a tight trim).
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(box.image.Pixel(i, 1) >> 24, 0u);
        EXPECT_EQ(box.image.Pixel(1, i) >> 24, 0u);
        // The 2 px margin and 20 px of art put the drawing in columns 2 to 21, which makes 22 the
        // first column of the right margin.
        EXPECT_EQ(box.image.Pixel(22, i) >> 24, 0u);
    }
    // Opposite corners of the art must be solid. Together with the clear margin above, this fixes
    // the margin at exactly 2 px on these sides, not merely at least 2.
    EXPECT_EQ(box.image.Pixel(2, 2) >> 24, 0xffu);
    EXPECT_EQ(box.image.Pixel(21, 21) >> 24, 0xffu);

    const BakedSprite& dot = art.sprites[1];
    EXPECT_TRUE(HasColour(dot.image, 0x00ff00));
    EXPECT_FALSE(HasColour(dot.image, 0xff0000)) << "pivot markers are hidden when baking";
}

TEST_F(ArtBakerTest, PivotComesFromDataPivotMarkerSidecarOrCentre) {
    ArtBakeOptions options = Scale(2);
    // Sidecar pivots are fractions of the part's drawn bounds without the margin, with y running
    // down: {1.0, 0.5} is the middle of the right edge.
    options.pivots["bar"] = {1.0, 0.5};
    options.pivots["box"] = {0.5, 0.5}; // data-pivot on the group wins over the sidecar
    BakedArt art = ArtBaker(options).Bake(WriteSvg(kThreeParts), "thing.svg");

    const BakedSprite& box = art.sprites[0]; // data-pivot "0 1": bottom-left of the drawn box
    EXPECT_EQ(box.pivotSource, "data-pivot");
    // The box is drawn from (2, 4) with size 10 x 10, so the fractions 0 and 1 give x = 2 + 0 * 10
    // = 2 and y = 4 + 1 * 10 = 14.
    EXPECT_NEAR(box.pivotSvg[0], 2.0, 1e-9);
    EXPECT_NEAR(box.pivotSvg[1], 14.0, 1e-9);
    // pivotSvg is in SVG units, while pivot is a fraction of the trimmed image with its margin.
    // The image starts at (1, 3), so the pivot lies (2 - 1) * 2 = 2 px across and (14 - 3) * 2 =
    // 22 px down, of 24.
    EXPECT_NEAR(box.pivot[0], 2.0 / 24, 1e-9);
    EXPECT_NEAR(box.pivot[1], 22.0 / 24, 1e-9);

    const BakedSprite& dot = art.sprites[1];
    EXPECT_EQ(dot.pivotSource, "marker");
    // A marker puts the pivot at its own centre, here the small red circle. It is held to 0.02
    // units, where pivots worked out from fractions are held to 1e-9.
    EXPECT_NEAR(dot.pivotSvg[0], 11.5, 0.02);
    EXPECT_NEAR(dot.pivotSvg[1], 9.0, 0.02);
    // Going back from the image to the SVG must give the same point: the pivot's pixels divided by
    // the scale, added to the sprite's position. This ties position, pivot and scale together, so
    // changing the meaning of one alone fails here.
    EXPECT_NEAR(dot.position[0] + dot.pivot[0] * dot.image.Width() / art.scale, 11.5, 0.02);

    const BakedSprite& bar = art.sprites[2];
    EXPECT_EQ(bar.pivotSource, "sidecar");
    // The bar spans x 20 to 36 and y 2 to 6, so {1.0, 0.5} gives 20 + 16 = 36 and 2 + 0.5 * 4 = 4.
    EXPECT_NEAR(bar.pivotSvg[0], 36.0, 1e-9);
    EXPECT_NEAR(bar.pivotSvg[1], 4.0, 1e-9);

    // Without its sidecar entry the bar has none of the three sources left and takes the centre of
    // its bounds, 20 + 16 / 2 = 28. The margin is the same on both sides, so that is also 0.5 of
    // the image.
    options.pivots.erase("bar");
    art = ArtBaker(options).Bake(WriteSvg(kThreeParts), "thing.svg");
    EXPECT_EQ(art.sprites[2].pivotSource, "centre");
    EXPECT_NEAR(art.sprites[2].pivot[0], 0.5, 1e-9);
    EXPECT_NEAR(art.sprites[2].pivotSvg[0], 28.0, 1e-9);
}

TEST_F(ArtBakerTest, AtlasHoldsEverySpriteAtItsRectAndFilesAreWritten) {
    const BakedArt art = ArtBaker(Scale(3)).Bake(WriteSvg(kThreeParts), "thing.svg");
    // The size and bounds checks are ASSERTs and come first, so the pixel loop below reads only
    // inside both images. It compares every pixel, clear margins included, so a sprite packed over
    // another one's art would show.
    for (const BakedSprite& s : art.sprites) {
        ASSERT_EQ(s.atlasRect.width, s.image.Width());
        ASSERT_EQ(s.atlasRect.height, s.image.Height());
        ASSERT_LE(s.atlasRect.x + s.atlasRect.width, art.atlas.Width());
        ASSERT_LE(s.atlasRect.y + s.atlasRect.height, art.atlas.Height());
        for (int y = 0; y < s.image.Height(); ++y)
            for (int x = 0; x < s.image.Width(); ++x)
                ASSERT_EQ(art.atlas.Pixel(s.atlasRect.x + x, s.atlasRect.y + y), s.image.Pixel(x, y))
                    << s.name;
    }

    const fs::path out = dir_ / "out";
    fs::create_directories(out / "parts");
    // The leftover is in place before Write runs, which makes this the case of baking again into a
    // folder that holds an earlier result.
    std::ofstream(out / "parts" / "gone.png") << "stale";
    ArtBaker::Write(art, out.string());
    EXPECT_FALSE(fs::exists(out / "parts" / "gone.png")) << "sprites of removed groups are deleted";
    for (const char* f : {"manifest.json", "atlas.png", "parts/box.png", "parts/dot.png", "parts/bar.png"})
        EXPECT_TRUE(fs::exists(out / f)) << f;
    const nlohmann::json manifest = nlohmann::json::parse(std::ifstream(out / "manifest.json"));
    EXPECT_EQ(manifest["atlas"]["width"], art.atlas.Width());
    ASSERT_EQ(manifest["sprites"].size(), 3u);
    EXPECT_EQ(manifest["sprites"][1]["name"], "dot");
    // File paths in the manifest are relative to the folder that holds the manifest.
    EXPECT_EQ(manifest["sprites"][1]["file"], "parts/dot.png");
    // A rect is stored as an array, and its index 2 is the width.
    EXPECT_EQ(manifest["sprites"][1]["atlasRect"][2], art.sprites[1].image.Width());
}

TEST_F(ArtBakerTest, BadInputNamesTheFileAndTheProblem) {
    // required and pivots go into the options of the bake, and expected is a piece of the error
    // text. A case whose SVG is sound, such as "missing group", fails only through its options.
    struct Case {
        const char* label;
        std::string svg;
        std::vector<std::string> required;
        std::map<std::string, std::array<double, 2>> pivots;
        std::string expected;
    };
    const std::string ok = kThreeParts;
    const std::vector<Case> cases = {
        {"not xml", "<svg><g id='a'></svg>", {}, {}, "not a valid SVG"},
        {"not svg", "<html><g id='a'/></html>", {}, {}, "root element is <html>"},
        {"missing group", ok, {"box", "arm"}, {}, "missing group 'arm'"},
        {"bad data-pivot",
         "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><g id='a' data-pivot='1.5 0'>"
         "<rect width='3' height='3'/></g></svg>",
         {},
         {},
         "data-pivot=\"1.5 0\""},
        {"empty group",
         "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><g id='a'/></svg>",
         {},
         {},
         "group 'a' (line 1) draws nothing"},
        {"no groups",
         "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><rect width='3'/></svg>",
         {},
         {},
         "no top-level"},
        {"duplicate part",
         "<svg xmlns='http://www.w3.org/2000/svg'><g id='a'/><g id='a'/></svg>",
         {},
         {},
         "second top-level group has id 'a'"},
        {"pivot for unknown part", ok, {}, {{"tail", {0.5, 0.5}}}, "group 'tail', which is not"},
    };
    for (const Case& c : cases) {
        ArtBakeOptions options = Scale(2);
        options.requiredParts = c.required;
        options.pivots = c.pivots;
        const std::string path = WriteSvg(c.svg, "bad.svg");
        try {
            ArtBaker(options).Bake(path, "bad.svg");
            // This records the failure and goes on, so one case that raises no error does not hide
            // the results of the later ones.
            ADD_FAILURE() << c.label << ": no error";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // The message must hold the full path that was opened. The short name given as Bake's
            // second argument is not enough.
            EXPECT_NE(message.find(path), std::string::npos) << c.label << ": " << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << c.label << ": " << message;
        }
    }
    // The SVG is the one the other tests bake, so the missing scale is the only thing left to
    // refuse.
    EXPECT_THROW(ArtBaker(ArtBakeOptions{}).Bake(WriteSvg(ok), "x.svg"), std::runtime_error) << "no scale";
    EXPECT_THROW(ArtBaker(Scale(2)).Bake((dir_ / "absent.svg").string(), "x.svg"), std::runtime_error);
}

TEST_F(ArtBakerTest, SidecarFieldsAreCheckedByName) {
    struct Case {
        const char* text;
        const char* expected; // empty: loads
    };
    // The first case sets every field the loader is checked for, and each later one has a single
    // mistake. Errors point into the structure: 'parts[1]' is the 3 after "a", and 'pivots.a' has
    // a 2 where a fraction up to 1 belongs. A misspelt field is an error too, so a typing slip
    // cannot silently leave a default in force.
    const Case cases[] = {
        {R"({"scale": 2.5, "margin": 3, "parts": ["a"], "pivots": {"a": [0.5, 1]}})", ""},
        {R"({"scale": 0})", "field 'scale'"},
        {R"({"scale": 2, "margin": -1})", "field 'margin'"},
        {R"({"scale": 2, "parts": ["a", 3]})", "field 'parts[1]'"},
        {R"({"scale": 2, "pivots": {"a": [0.5, 2]}})", "field 'pivots.a'"},
        {R"({"scale": 2, "scael": 3})", "unknown field 'scael'"},
        {R"({"scale": )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        const fs::path path = dir_ / "thing.bake.json";
        std::ofstream(path) << c.text;
        // The valid case has to leave the loop before the checks below: an empty text is found in
        // every string, so the search for it could never fail.
        if (!*c.expected) {
            const ArtBakeOptions o = ArtBakeOptions::LoadSidecar(path.string());
            EXPECT_DOUBLE_EQ(*o.scale, 2.5);
            EXPECT_EQ(o.margin, 3);
            EXPECT_EQ(o.requiredParts, std::vector<std::string>{"a"});
            EXPECT_DOUBLE_EQ(o.pivots.at("a")[1], 1.0);
            continue;
        }
        try {
            ArtBakeOptions::LoadSidecar(path.string());
            ADD_FAILURE() << c.text << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace tf
