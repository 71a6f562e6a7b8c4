// One frame of a busy battlefield through the RenderSystem, offscreen at 1920 x 1080: 1,500 sprites from
// a few run-time textures (as units, bars and props share atlases) and 200 world labels (damage numbers).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/RuntimeTexture.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextRenderer.h"

namespace {

// A fixed scene built once per benchmark: the constructor fills the world, and the benchmarks then
// only call the renderer on it. Positions, layers and orders are computed from the loop index,
// with no random numbers, so runs with the same counts measure the same scene. The renderer is
// constructed from the world and the device, so both must be declared before it.
struct Battlefield {
    tf::World world;
    std::unique_ptr<tf::RenderDevice> device = tf::RenderDevice::CreateOffscreen(1920, 1080);
    tf::RenderSystem renderer{world, *device};
    std::vector<std::unique_ptr<tf::RuntimeTexture>> textures;

    Battlefield(int sprites, int labels) {
        world.MakeCurrent();
        tf::GameObject* cam = world.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<tf::Camera>()->orthographicSize = 16;
        // Four textures, 64, 96, 128 and 160 wide; the factors keep red between 0.3 and 0.9 and
        // blue between 0.8 and 0.2.
        for (int i = 0; i < 4; ++i) {
            auto t = std::make_unique<tf::RuntimeTexture>(64 + 32 * i, 96);
            t->Fill(tf::Color{0.3f + 0.2f * i, 0.5f, 0.8f - 0.2f * i, 1});
            t->Apply();
            textures.push_back(std::move(t));
        }
        const char* layers[] = {"Background", "Units", "Effects"};
        for (int i = 0; i < sprites; ++i) {
            tf::GameObject* o = world.CreateObject("Sprite");
            // Scatters x over -28 to 27.9 and y over -14 to 13.9: sprite 100 gets 340 and 180 from
            // the remainders, so it stands at (6, 4). The pattern repeats after 560 sprites, so
            // 1,500 of them overlap up to three deep.
            o->transform().SetPosition({-28.0f + (i * 37 % 560) * 0.1f, -14.0f + (i * 13 % 280) * 0.1f, 0});
            if (i % 2) o->transform().SetEulerAngles({0, 180, 0}); // half of them face the other way
            auto* sr = o->AddComponent<tf::SpriteRenderer>();
            sr->SetSprite(textures[i % textures.size()]->CreateSprite());
            // Three layers against four textures share no factor, so each layer mixes all the
            // textures.
            sr->sortingLayer = layers[i % 3];
            // Runs from 5 down to -5 as the index grows, so creation order is not drawing order.
            sr->sortingOrder = 5 - i % 11;
        }
        for (int i = 0; i < labels; ++i) {
            tf::GameObject* o = world.CreateObject("Label");
            o->transform().SetPosition({-26.0f + (i * 29 % 520) * 0.1f, -12.0f + (i * 17 % 240) * 0.1f, 0});
            auto* t = o->AddComponent<tf::TextRenderer>();
            // Label 1 reads "-11" inside a colour tag and label 2 reads "+14", so tagged and plain
            // texts alternate.
            t->text = i % 2 ? "<color=#FF4040>-" + std::to_string(10 + i) + "</color>"
                            : "+" + std::to_string(i * 7);
            t->fontSize = 0.8f;
            t->outlineWidth = 0.05f;
            t->sortingLayer = "WorldUI";
        }
    }
};

void BM_RenderFrame(benchmark::State& state) {
    Battlefield field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    field.renderer.RenderFrame(); // glyphs rasterised once, outside the timing
    for (auto _ : state)
        field.renderer.RenderFrame();
    const auto& s = field.renderer.Stats();
    state.counters["drawCalls"] = s.batch.drawCalls;
    state.counters["quads"] = s.batch.quads;
}
// The full scene, then sprites alone, then labels alone, so the cost of each kind can be told
// apart.
BENCHMARK(BM_RenderFrame)->Args({1500, 200})->Args({1500, 0})->Args({0, 200})->Unit(benchmark::kMillisecond);

// The sorting and collection alone, without drawing.
void BM_DrawOrder(benchmark::State& state) {
    // Building the scene stays outside the loop and is not timed.
    Battlefield field(1500, 200);
    for (auto _ : state)
        benchmark::DoNotOptimize(field.renderer.DrawOrder());
}
BENCHMARK(BM_DrawOrder)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
