#pragma once
// RenderSystem: draws a World. It is a WorldSystem only so that it is told about scene unloads; drawing is
// never part of World::Step: the loop calls RenderFrame() (and Present()) once per display frame.
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene2d/FontCache.h"
#include "engine/scene2d/SpriteLibrary.h"

namespace tf {

class Camera;
class Renderer;
class RenderDevice;
class WhirlEffect;

// What the last RenderFrame drew.
struct RenderStats {
    int worldRenderers = 0;
    int screenRenderers = 0;
    BatchStats batch;
};

class RenderSystem : public WorldSystem {
public:
    // Registers itself with `world` (and removes itself again in the destructor).
    RenderSystem(World& world, RenderDevice& device);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Clears to the main camera's background and draws every renderer (order in Renderer.h). The picture
    // stays on the device's target until Present(), so ReadPixels/SaveScreenshot may be called in between.
    void RenderFrame();
    // Shows the frame (a no-op offscreen).
    void Present();
    // RenderFrame + SaveScreenshot (throws std::runtime_error naming the path when it cannot write).
    void Screenshot(const std::string& path);

    // The renderers in draw order, as RenderFrame would draw them now (world ones, then screen ones).
    std::vector<Renderer*> DrawOrder() const;

    SpriteLibrary& Sprites() { return sprites_; }
    FontCache& Fonts() { return fonts_; }
    SpriteBatch& Batch() { return batch_; }
    RenderDevice& Device() { return device_; }
    World& GetWorld() { return world_; }
    const RenderStats& Stats() const { return stats_; }

    void OnSceneUnloaded() override;

private:
    void CollectSorted(std::vector<Renderer*>& worldSpace, std::vector<Renderer*>& screenSpace) const;
    WhirlEffect& Whirl();

    World& world_;
    RenderDevice& device_;
    SpriteBatch batch_;
    SpriteLibrary sprites_;
    FontCache fonts_;
    std::unique_ptr<WhirlEffect> whirl_;
    RenderStats stats_;
};

} // namespace tf
