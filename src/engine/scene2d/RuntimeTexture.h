#pragma once
// A texture the game paints at run time (health bars): W x H pixels, edited with SetPixel/SetPixels, shown
// after Apply(), and turned into sprites. Pixel (0, 0) is the bottom-left (world y up). The pixels live on
// the CPU; the GPU copy is made on the render device of the current sprite library (or the one given), so a
// run without any renderer still has working sizes and pixels, it just draws nothing. A texture that
// follows the sprite library (no device given) moves its GPU copy, with the pixels of its last Apply(), to
// every sprite library made later (a headless screenshot's offscreen renderer) and back to the previous
// one when that library goes; its sprites follow.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FloatRect.h"
#include "engine/scene2d/SpriteLibrary.h"

namespace tf {

class RenderDevice;
class Texture;

class RuntimeTexture {
public:
    // Transparent black. A non-positive size is clamped to 1 x 1 with a log line.
    RuntimeTexture(int width, int height, RenderDevice* device = nullptr);
    ~RuntimeTexture();
    RuntimeTexture(const RuntimeTexture&) = delete;
    RuntimeTexture& operator=(const RuntimeTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Out-of-range pixels are ignored with a log line. Colours are clamped to 0..1 when stored.
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    // Rows from the bottom up, Width() * Height() colours (else ignored with a log line).
    void SetPixels(std::span<const Color> colours);
    void Fill(Color c);
    // Sends the pixels to the GPU copy (creating it on first use when a device is known).
    void Apply();

    // A sprite showing `rect` of the texture (pixels from the bottom-left; the whole texture by default),
    // its pivot as 0-1 of the rect from its bottom-left, `pixelsPerUnit` texture pixels per world unit.
    // The sprite keeps the texture's GPU copy alive and shows later Apply()s.
    SpritePtr CreateSprite(Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    SpritePtr CreateSprite(const FloatRect& rect, Vec2 pivot, float pixelsPerUnit);

    // The GPU copy (null until a device was available).
    const std::shared_ptr<Texture>& GpuTexture() const { return texture_; }

    // A sprite library on `device` was made: textures that follow the library move there.
    static void LibraryCreated(RenderDevice& device);
    // The sprite library on `gone` is going: textures on it move to `next` (the library current after it,
    // null for none), so nothing is left on a device about to be destroyed.
    static void LibraryDestroyed(RenderDevice& gone, RenderDevice* next);

private:
    void EnsureTexture();
    // The GPU copy on `device` (none for null), holding the last applied pixels; the sprites follow.
    void MoveTo(RenderDevice* device);

    int width_;
    int height_;
    RenderDevice* device_;
    bool followsLibrary_;                   // no device was given: the current sprite library's is used
    std::vector<std::uint8_t> rgba_;        // rows top to bottom, as the GPU copy wants them
    std::vector<std::uint8_t> appliedRgba_; // the pixels of the last Apply() (empty before the first)
    std::shared_ptr<Texture> texture_;
    std::vector<std::weak_ptr<SpriteFrame>> sprites_; // every sprite made, to repoint on a move
};

} // namespace tf
