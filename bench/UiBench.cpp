// A HUD-sized canvas at 1920 x 1080 offscreen: 200 labels and 100 images laid out (a vertical list of rows
// in a layout group) and drawn each iteration.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene2d/FontCache.h"
#include "engine/scene2d/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace tf;

// Builds the canvas once and redraws it on demand through its own batch and font cache. Both of
// those are constructed from the device, which must therefore stay declared first. The canvas and
// label pointers do not own anything; they point at components of objects in the world and are
// valid only while those exist.
struct HudScene {
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(1920, 1080);
    SpriteBatch batch{*device};
    FontCache fonts{*device};
    World world;
    Canvas* canvas = nullptr;
    std::vector<Label*> labels;

    HudScene() {
        world.MakeCurrent();
        // Has to agree with the offscreen device's size and with the 1080 used for the flip in
        // Draw.
        Screen::SetSize({1920, 1080});
        GameObject* root = world.CreateObject("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<CanvasScaler>();
        canvas = root->AddComponent<Canvas>();
        GameObject* list = world.CreateObject("List", &root->transform());
        auto* listRect = list->AddComponent<RectTransform>();
        listRect->SetAnchors({0, 0}, {1, 1});
        listRect->SetSizeDelta({0, 0});
        list->AddComponent<VerticalLayoutGroup>()->childControlWidth = true;
        // 100 rows: an icon and two labels each.
        for (int row = 0; row < 100; ++row) {
            GameObject* r = world.CreateObject("Row" + std::to_string(row), &list->transform());
            // A hundred rows of height 6 take 600 of the 1080 units, and a row's children need 6 +
            // 300 + 300 plus two gaps of 4, 614 of its 1000.
            r->AddComponent<RectTransform>()->SetSizeDelta({1000, 6});
            r->AddComponent<HorizontalLayoutGroup>()->spacing = 4;
            GameObject* icon = world.CreateObject("Icon", &r->transform());
            icon->AddComponent<RectTransform>()->SetSizeDelta({6, 6});
            auto* img = icon->AddComponent<Image>();
            img->color = {0.2f, 0.6f, 0.3f, 1};
            // Odd rows fill radially and even rows horizontally, both to 0.7, so partly filled
            // shapes of two kinds are drawn.
            img->SetFillMethod(row % 2 ? FillMethod::Radial360 : FillMethod::Horizontal);
            img->fillAmount = 0.7f;
            for (int k = 0; k < 2; ++k) {
                GameObject* t = world.CreateObject("Text", &r->transform());
                t->AddComponent<RectTransform>()->SetSizeDelta({300, 6});
                Label* l = t->AddComponent<Label>();
                l->fontSize = 6;
                l->text = k ? "<color=#FFD700FF>1,250</color> gold" : "Spearman  Lv. " + std::to_string(row);
                // Two labels per row in order, so row 7 owns entries 14 (the name) and 15 (the
                // gold).
                labels.push_back(l);
            }
        }
    }

    void Draw() {
        // Turns y up into y down: y becomes 1080 - y, so 100 maps to 980. The batch and the canvas
        // are given the same transform.
        Affine2D yUp;
        yUp.d = -1;
        yUp.ty = 1080;
        device->BeginFrame(Color::Black());
        batch.Begin(yUp);
        canvas->DrawWith(batch, yUp, &fonts, nullptr);
        batch.End();
    }
};

// Nothing in the scene changes between iterations, so this is the baseline to hold against the
// relayout benchmark below.
void BM_HudCanvasDraw(benchmark::State& state) {
    HudScene scene;
    scene.Draw(); // glyphs rasterised once
    for (auto _ : state) {
        scene.Draw();
        benchmark::DoNotOptimize(scene.batch.Stats().triangles);
    }
    state.counters["drawCalls"] = scene.batch.Stats().drawCalls;
}
BENCHMARK(BM_HudCanvasDraw)->Unit(benchmark::kMillisecond);

// The same, with every label's text changing each frame (a counter HUD), so layout runs again.
void BM_HudCanvasRelayout(benchmark::State& state) {
    HudScene scene;
    // This first draw already shows every digit (rows 0 to 99) and the letters of "gold", so the
    // changing texts below bring in no new characters.
    scene.Draw();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Label 0 reads "7 gold" in frame 1 and "14 gold" in frame 2; the step of 7 gives each
        // label a new text every frame. Building these strings is part of the measured time.
        for (size_t i = 0; i < scene.labels.size(); ++i)
            scene.labels[i]->text = std::to_string(frame * 7 + static_cast<int>(i)) + " gold";
        scene.Draw();
    }
}
BENCHMARK(BM_HudCanvasRelayout)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
