// One 1920 x 1080 offscreen frame of a busy battle: 1,500 sprites from one atlas, 200 short labels and 100
// small solid quads. Offscreen means SDL's software renderer, so the time includes rasterising on the CPU.
#include "engine/render/Camera2D.h"
#include "engine/render/Font.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextureCache.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

namespace {

using namespace tf;

// Bench fixture: where Debian's fonts-wqy-microhei puts the CJK font.
const std::vector<std::string> kFontCandidates = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                                  "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc"};

// A 512 x 512 atlas of 64 frames (64 x 64 each, a shaded disc in a different hue), written with its manifest.
std::string WriteAtlas(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    PixelBuffer img(512, 512);
    nlohmann::json sprites = nlohmann::json::array();
    for (int i = 0; i < 64; ++i) {
        // Frames fill the sheet row by row: i = 10 lands at ox 128, oy 64, and i = 63 at 448, 448,
        // so the last frame ends exactly at 512.
        const int ox = (i % 8) * 64, oy = (i / 8) * 64;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // 31.5 is the midpoint of pixel indices 0 to 63, which keeps the disc symmetric.
                // With radius 30 it spans x = 2 to 61, leaving two pixels outside it on each side
                // of the cell.
                const float dx = x - 31.5f, dy = y - 31.5f;
                const bool inside = dx * dx + dy * dy < 30.0f * 30.0f;
                img.Set(ox + x, oy + y,
                        inside
                            ? Color8{std::uint8_t(i * 4), std::uint8_t(255 - y * 3), std::uint8_t(x * 4), 255}
                            : Color8{});
            }
        // MakeScene looks frames up by these names, "unit0" to "unit63", so the naming and the
        // count of 64 must change in both places together.
        sprites.push_back({{"name", "unit" + std::to_string(i)},
                           {"x", ox},
                           {"y", oy},
                           {"w", 64},
                           {"h", 64},
                           {"pivotX", 0.5},
                           {"pivotY", 0.0}});
    }
    img.SavePng((dir / "bench_atlas.png").string());
    const auto manifest = dir / "bench_atlas.json";
    // The temporary stream is destroyed at the end of this statement, so the manifest is flushed
    // and closed before the caller loads it by the returned path.
    std::ofstream(manifest) << nlohmann::json{{"atlas", "bench_atlas.png"}, {"sprites", sprites}}.dump();
    return manifest.string();
}

// Everything a frame draws, worked out once before the timed loop. Sprites are placed in world
// units under the camera's view, while labels and quads are in screen pixels.
struct Scene {
    struct Sprite {
        // Points into the atlas and isn't owned, so the atlas must outlive the scene.
        const SpriteFrame* frame;
        Affine2D transform;
        Color tint;
    };
    struct Label {
        std::string text;
        Vec2 pen;
    };
    std::vector<Sprite> sprites;
    std::vector<Label> labels;
    std::vector<FloatRect> quads;
};

Scene MakeScene(const SpriteAtlas& atlas, const FloatRect& view) {
    // The fixed seed repeats the same layout on every run, so timings of one build can be
    // compared.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    Scene s;
    for (int i = 0; i < 1500; ++i) {
        const SpriteFrame* f = &atlas.Get("unit" + std::to_string(i % 64));
        const Vec2 pos{view.x + u(rng) * view.w, view.y + u(rng) * view.h};
        const float scale = 0.5f + u(rng);
        // Even sprites are mirrored by a negative x scale. Sizes run from 0.5 to 1.5, and alpha
        // from 0.6 to 1, so most sprites need blending.
        s.sprites.push_back({f, Affine2D::TRS(pos, u(rng) * 40.0f - 20.0f, {i % 2 ? scale : -scale, scale}),
                             Color{1, 1, 1, 0.6f + 0.4f * u(rng)}});
    }
    const char* texts[] = {"+25", "加载中...", "Lv 3", "∞", "120/300", "金币 450"};
    for (int i = 0; i < 200; ++i)
        s.labels.push_back({texts[i % 6], {u(rng) * 1800.0f, 30.0f + u(rng) * 1040.0f}});
    // The largest x is 1880 and the width 40, so a quad never crosses the right edge of the
    // 1920-pixel frame.
    for (int i = 0; i < 100; ++i)
        s.quads.push_back({u(rng) * 1880.0f, u(rng) * 1060.0f, 40, 6});
    return s;
}

void BM_RenderFrame1080p(benchmark::State& state) {
    auto device = RenderDevice::CreateOffscreen(1920, 1080);
    TextureCache cache(*device);
    const SpriteAtlas atlas =
        SpriteAtlas::Load(cache, WriteAtlas(std::filesystem::temp_directory_path() / "tf_render_bench"));
    auto font = Font::OpenFirst(*device, kFontCandidates);
    Camera2D camera(16.0f, device->Size());
    const Scene scene = MakeScene(atlas, camera.VisibleWorldRect());
    SpriteBatch batch(*device);

    for (auto _ : state) {
        device->BeginFrame({0.3f, 0.5f, 0.8f, 1});
        batch.Begin(camera.ViewMatrix());
        for (const auto& sp : scene.sprites)
            batch.DrawSprite(*sp.frame, sp.transform, sp.tint);
        // Sprites are done, so the view drops the camera and later coordinates are pixels. Quads
        // and labels drawn under the camera's matrix would land in the wrong place.
        batch.SetView(Affine2D::Identity());
        for (const auto& q : scene.quads)
            batch.DrawRect(q, Affine2D::Identity(), {0.9f, 0.1f, 0.1f, 1});
        for (const auto& l : scene.labels)
            font->DrawText(batch, l.text, l.pen, 20, Color::White());
        batch.End();
        device->EndFrame();
    }
    // TF_RENDER_BENCH_SHOT=path keeps a picture of the frame for a look.
    if (const char* shot = std::getenv("TF_RENDER_BENCH_SHOT")) device->SaveScreenshot(shot);
    state.counters["drawCalls"] = batch.Stats().drawCalls;
    state.counters["quads"] = batch.Stats().quads;
}
BENCHMARK(BM_RenderFrame1080p)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
