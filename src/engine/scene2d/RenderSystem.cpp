/*
 * Draws a World in two passes through one SpriteBatch: world renderers through the main camera,
 * then screen renderers in pixels on top. RenderFrame gathers and sorts the renderers anew for
 * each frame, draws both passes and fills stats_; Present is a separate step, so the finished
 * picture can be read in between. Camera and renderers take the target size from Screen or the
 * context, both set from the device.
 */
#include "engine/scene2d/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/WhirlEffect.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Renderer.h"
#include "engine/scene2d/Screen.h"

namespace tf {

namespace {
// Grid of the whirl mesh: fine enough that the swirl reads as a curve at 1080p.
constexpr int kWhirlColumns = 48;
constexpr int kWhirlRows = 27;
} // namespace

RenderSystem::RenderSystem(World& world, RenderDevice& device)
    : world_(world), device_(device), batch_(device), sprites_(device), fonts_(device) {
    world_.AddSystem(this);
    // Gives cameras a valid viewport before the first RenderFrame.
    Screen::SetSize(device_.Size());
}

RenderSystem::~RenderSystem() {
    world_.RemoveSystem(this);
}

// There is nothing to drop: CollectSorted asks the World for its renderers on each call, and no
// renderer pointer is kept between frames.
void RenderSystem::OnSceneUnloaded() {}

void RenderSystem::CollectSorted(std::vector<Renderer*>& worldSpace,
                                 std::vector<Renderer*>& screenSpace) const {
    for (Renderer* r : world_.FindObjectsOfType<Renderer>()) {
        if (!r->enabled()) continue;
        (r->InScreenSpace() ? screenSpace : worldSpace).push_back(r);
    }
    // Sort values are read once per renderer, so the comparisons work on plain numbers and do not
    // repeat the layer name lookup.
    struct Key {
        int layer;
        int order;
        unsigned long long id;
        Renderer* r;
    };
    auto sortBy = [](std::vector<Renderer*>& list, bool useLayer) {
        std::vector<Key> keys;
        keys.reserve(list.size());
        for (Renderer* r : list)
            keys.push_back({useLayer ? r->SortingLayerIndex() : 0, r->sortingOrder, r->InstanceId(), r});
        // Layer outranks order: layer 0 with order 100 draws before layer 1 with order -5. The
        // instance id breaks ties, which keeps equal renderers from swapping places between
        // frames, as std::sort is not stable.
        std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            return a.id < b.id;
        });
        for (size_t i = 0; i < keys.size(); ++i)
            list[i] = keys[i].r;
    };
    sortBy(worldSpace, true);
    sortBy(screenSpace, false);
}

std::vector<Renderer*> RenderSystem::DrawOrder() const {
    std::vector<Renderer*> w, s;
    CollectSorted(w, s);
    w.insert(w.end(), s.begin(), s.end());
    return w;
}

WhirlEffect& RenderSystem::Whirl() {
    // Built on first use, so a World that never whirls does not pay for the mesh.
    if (!whirl_) whirl_ = std::make_unique<WhirlEffect>(device_, kWhirlColumns, kWhirlRows);
    return *whirl_;
}

void RenderSystem::RenderFrame() {
    const IntSize size = device_.Size();
    // Must come before the camera is used: ViewMatrix reads Screen::Size(), and after a resize it
    // would still work with the old viewport.
    Screen::SetSize(size);
    std::vector<Renderer*> worldSpace, screenSpace;
    CollectSorted(worldSpace, screenSpace);
    const Camera* camera = Camera::Main(world_);
    const Color background = camera ? camera->backgroundColor : Color::Black();
    device_.BeginFrame(background);

    RenderContext ctx{batch_, Affine2D::Identity(), size, fonts_, sprites_, world_, camera, false};
    stats_ = {};
    const bool whirl = camera && camera->WhirlActive();
    if (camera) {
        ctx.view = camera->ViewMatrix();
        batch_.Begin(ctx.view);
        if (whirl) {
            WhirlEffect& fx = Whirl();
            fx.SetAngle(camera->whirlAngle);
            fx.SetRadius(camera->whirlRadius);
            // Capturing starts before the first world renderer and ends after the last, so the
            // twist covers the whole world picture while the screen pass, drawn later, stays
            // straight.
            fx.BeginCapture(batch_, background);
        }
        for (Renderer* r : worldSpace)
            r->Draw(ctx);
        stats_.worldRenderers = static_cast<int>(worldSpace.size());
        if (whirl) {
            WhirlEffect& fx = Whirl();
            fx.EndCapture(batch_);
            fx.Draw(batch_);
        }
    } else {
        // Without a main camera the world renderers are skipped and their count stays 0, but the
        // batch must still be open for the screen pass.
        batch_.Begin();
    }
    // Screen space: pixels from the bottom-left with y up -> y-down screen pixels.
    ctx.view = Affine2D{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, static_cast<float>(size.h)};
    ctx.camera = nullptr;
    ctx.screenPass = true;
    // The batch opened above stays open and only its view changes. With a height of 1080, y 200
    // now maps to 1080 - 200 = 880.
    batch_.SetView(ctx.view);
    for (Renderer* r : screenSpace)
        r->Draw(ctx);
    stats_.screenRenderers = static_cast<int>(screenSpace.size());
    batch_.End();
    stats_.batch = batch_.Stats();
    sprites_.EndFrame(); // atlases nothing drew for a while go (SpriteLibrary)
}

void RenderSystem::Present() {
    device_.EndFrame();
}

void RenderSystem::Screenshot(const std::string& path) {
    // Saved without Present, while the picture is still on the device's target.
    RenderFrame();
    device_.SaveScreenshot(path);
}

} // namespace tf
