/*
 * Takes screenshots of a small world through WorldScreenshot::Take, loads the written PNGs back
 * and checks single pixels by colour. One scene with a red world sprite and a red UI image is shot
 * at two widths, so whatever the components kept from the first shot has to work for the second.
 * The scene is laid out y-up, while the pixels read back have row 0 at the top. The second test
 * covers a path whose directories cannot be made.
 */
#include "engine/runtime/WorldScreenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "RuntimeTestUtil.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Screen.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace tf;

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> rgb; // 0xRRGGBB, row 0 at the top
    uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y * w + x)]; }
};

// Gives an empty Picture, 0 x 0, when the file cannot be loaded. The size assertions in the test
// then stop it before At() would index an empty vector.
Picture Read(const std::string& path) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return p;
    // RGBA32 fixes the byte order in memory as R, G, B, A on any machine, whatever format the PNG
    // was loaded in, so the loop can read channels by byte position.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows are found through pitch, their length in bytes, since it may be larger than w *
            // 4.
            const uint8_t* px = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p.rgb.push_back((uint32_t(px[0]) << 16) | (uint32_t(px[1]) << 8) | px[2]);
        }
    SDL_FreeSurface(s);
    return p;
}

bool Reddish(uint32_t c) {
    return (c >> 16) > 200 && ((c >> 8) & 255) < 60 && (c & 255) < 60;
}

// A world sprite and a UI image keep the frames they looked up; a second screenshot on a new device (another
// size) must still draw both, and the run's screen size stays what it was.
TEST(WorldScreenshot, DrawsSpritesAndImagesAtEverySizeAndLeavesTheScreenAlone) {
    RegisterEngineTypes();
    World world;
    world.MakeCurrent();
    GameObject* cam = world.CreateObject("Camera");
    cam->tag = "MainCamera";
    // Two world units fill the 36 rows, so a unit is 18 pixels at both widths. The sprite, 1.44 x
    // 0.72 units, then covers about 26 x 13 pixels around the centre.
    cam->AddComponent<Camera>()->orthographicSize = 1;
    GameObject* block = world.CreateObject("Block");
    auto* sprite = block->AddComponent<SpriteRenderer>();
    sprite->sprite = "demo/backdrop/white";
    sprite->color = Color{1, 0, 0, 1};
    block->transform().SetLocalScale({4, 2, 1}); // 0.36 x 0.36 units per sprite: covers the middle
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* corner = world.CreateObject("Corner", &canvas->transform());
    auto* rt = corner->AddComponent<RectTransform>();
    // Both anchors and the pivot at (0, 0) pin the square to the lower-left corner at either
    // width. That is near the last row of the picture, hence the probe at y = 33 of 36.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {8, 8};
    auto* img = corner->AddComponent<Image>();
    img->sprite = "demo/backdrop/white";
    img->color = Color{1, 0, 0, 1};

    const IntSize before = Screen::Size();
    const std::string a = testing::TempDir() + "shots/a.png", b = testing::TempDir() + "shots/b.png";
    WorldScreenshot::Take(world, 64, 36, a);
    WorldScreenshot::Take(world, 96, 36, b);
    EXPECT_EQ(Screen::Size().w, before.w);
    EXPECT_EQ(Screen::Size().h, before.h);
    for (const auto& [path, w] : {std::pair{a, 64}, std::pair{b, 96}}) {
        Picture p = Read(path);
        ASSERT_EQ(p.w, w) << path;
        ASSERT_EQ(p.h, 36) << path;
        EXPECT_TRUE(Reddish(p.At(w / 2, 18)))
            << path << ": the sprite in the middle, got " << std::hex << p.At(w / 2, 18);
        EXPECT_TRUE(Reddish(p.At(2, 33))) << path << ": the image in the lower-left corner";
        EXPECT_FALSE(Reddish(p.At(w - 3, 2))) << path << ": the background elsewhere";
        std::remove(path.c_str());
    }
}

TEST(WorldScreenshot, AnUnwritablePathIsAnErrorNamingIt) {
    World world;
    world.MakeCurrent();
    try {
        // On Linux /proc takes no new directories, even from root, so the write fails whoever runs
        // the test.
        WorldScreenshot::Take(world, 8, 8, "/proc/no/such/dir/shot.png");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/proc/no/such/dir"), std::string::npos) << e.what();
    }
}

} // namespace
