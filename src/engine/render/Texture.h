#pragma once
#include "engine/render/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Texture;

namespace tf {

class RenderDevice;

// A GPU texture with straight (not premultiplied) alpha, alpha blending and linear filtering. Three kinds:
// loaded from an image file, created blank at run time (with a CPU copy edited by SetPixel and uploaded by
// Apply), or a render target that the device can draw into.
class Texture {
public:
    // Throws std::runtime_error naming the file when it cannot be read or uploaded.
    static std::shared_ptr<Texture> Load(RenderDevice& device, const std::string& path);
    // Blank (transparent black) W x H texture with a CPU copy. Throws for a non-positive size.
    static std::shared_ptr<Texture> Create(RenderDevice& device, int width, int height);
    // Render target (no CPU copy). It is drawn without blending (copied), as a finished picture.
    static std::shared_ptr<Texture> CreateTarget(RenderDevice& device, int width, int height);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Path() const { return path_; } // empty for run-time textures
    bool IsEditable() const { return !pixels_.empty(); }

    // Edits of the CPU copy of a run-time texture; nothing shows until Apply(). Out-of-range pixels and
    // textures without a CPU copy are ignored with a log line.
    void SetPixel(int x, int y, const Color& c);
    // Row-major from the top-left; `colours.size()` must be Width() * Height().
    void SetPixels(std::span<const Color> colours);
    // Raw RGBA8 rows, same size rule (Width() * Height() * 4 bytes).
    void SetPixelBytes(std::span<const std::uint8_t> rgba);
    // Writable view of the CPU copy (RGBA8); call MarkDirty() after writing into it.
    std::uint8_t* EditablePixels() { return pixels_.data(); }
    void MarkDirty() { dirty_ = true; }
    Color8 GetPixel(int x, int y) const; // CPU copy; transparent black when there is none
    // Uploads the CPU copy to the GPU.
    void Apply();
    bool IsDirty() const { return dirty_; }
    // When set, SpriteBatch uploads pending edits itself before it draws the texture (glyph atlases use it).
    void SetApplyBeforeDraw(bool on) { applyBeforeDraw_ = on; }
    bool AppliesBeforeDraw() const { return applyBeforeDraw_; }

    SDL_Texture* Sdl() const { return texture_; }

private:
    Texture() = default;
    void Wrap(RenderDevice& device, SDL_Texture* texture, int width, int height);

    SDL_Texture* texture_ = nullptr;
    std::weak_ptr<void> deviceAlive_;
    int width_ = 0;
    int height_ = 0;
    std::string path_;
    std::vector<std::uint8_t> pixels_;
    bool dirty_ = false;
    bool applyBeforeDraw_ = false;
};

} // namespace tf
