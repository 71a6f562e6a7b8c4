/*
 * Creates SDL textures from image files, as blank editable pictures or as render targets, and
 * destroys them while their device still exists. All three factories finish through Wrap, which
 * records the size and the device's alive token. Only Create fills pixels_, and an empty pixels_
 * is how the editing methods recognise a texture they can't edit. Edits change that CPU copy and
 * set dirty_; Apply sends the whole copy to SDL.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdexcept>

namespace tf {

// Takes over the SDL texture, which the destructor later frees. Only a weak token of the device is
// kept, so a texture doesn't prolong the device's life.
void Texture::Wrap(RenderDevice& device, SDL_Texture* texture, int width, int height) {
    texture_ = texture;
    deviceAlive_ = device.AliveToken();
    width_ = width;
    height_ = height;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
}

std::shared_ptr<Texture> Texture::Load(RenderDevice& device, const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw std::runtime_error(path + ": cannot load texture: " + IMG_GetError());
    // One pixel layout for every loaded image, so alpha always comes through the same way.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Released before the result is checked, so a failed conversion doesn't leak the loaded image.
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error(path + ": cannot convert texture to RGBA: " + SDL_GetError());
    SDL_Texture* tex = SDL_CreateTextureFromSurface(device.Sdl(), rgba);
    // The size is copied out because the surface is freed before Wrap needs it.
    const int w = rgba->w;
    const int h = rgba->h;
    SDL_FreeSurface(rgba);
    if (!tex) throw std::runtime_error(path + ": cannot upload texture: " + SDL_GetError());
    // The constructor is private, which std::make_shared can't reach, hence the plain new.
    std::shared_ptr<Texture> t(new Texture());
    t->Wrap(device, tex, w, h);
    t->path_ = path;
    return t;
}

std::shared_ptr<Texture> Texture::Create(RenderDevice& device, int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("Texture: size must be positive, got " + ToText(width) + " x " +
                                 ToText(height));
    SDL_Texture* tex =
        SDL_CreateTexture(device.Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!tex)
        throw std::runtime_error(std::string("Texture: cannot create a run-time texture: ") + SDL_GetError());
    std::shared_ptr<Texture> t(new Texture());
    t->Wrap(device, tex, width, height);
    // Four bytes per pixel, all zero. This has to come before Apply, which does nothing while
    // pixels_ is empty; the upload then gives the new SDL texture defined contents.
    t->pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
    t->Apply();
    return t;
}

std::shared_ptr<Texture> Texture::CreateTarget(RenderDevice& device, int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("Texture: target size must be positive, got " + ToText(width) + " x " +
                                 ToText(height));
    SDL_Texture* tex =
        SDL_CreateTexture(device.Sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!tex)
        throw std::runtime_error(std::string("Texture: cannot create a render target: ") + SDL_GetError());
    std::shared_ptr<Texture> t(new Texture());
    t->Wrap(device, tex, width, height);
    // Has to follow Wrap, which sets alpha blending on every texture it receives.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    return t;
}

// SDL destroys a renderer's textures along with the renderer, so once the token has expired the
// handle must not be freed again.
Texture::~Texture() {
    if (texture_ && !deviceAlive_.expired()) SDL_DestroyTexture(texture_);
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (pixels_.empty()) {
        Log::Error("Texture: SetPixel on a texture without a CPU copy (" + path_ + "); use Texture::Create");
        return;
    }
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        Log::Warning("Texture: SetPixel outside the texture at " + ToText(x) + ", " + ToText(y));
        return;
    }
    // Rows are stored top to bottom without padding. In a texture 4 pixels wide, (1, 2) starts at
    // byte (2 * 4 + 1) * 4 = 36. The cast makes the multiplication run in size_t.
    std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    const Color8 b = ToColor8(c);
    p[0] = b.r;
    p[1] = b.g;
    p[2] = b.b;
    p[3] = b.a;
    dirty_ = true;
}

// Replaces the whole picture or nothing: a wrong count is logged and leaves the old pixels in
// place.
void Texture::SetPixels(std::span<const Color> colours) {
    if (pixels_.empty() || colours.size() != static_cast<size_t>(width_) * height_) {
        Log::Error("Texture: SetPixels needs " + ToText(width_ * height_) +
                   " colours on a run-time texture, got " + ToText(static_cast<int>(colours.size())));
        return;
    }
    for (size_t i = 0; i < colours.size(); ++i) {
        const Color8 b = ToColor8(colours[i]);
        pixels_[i * 4 + 0] = b.r;
        pixels_[i * 4 + 1] = b.g;
        pixels_[i * 4 + 2] = b.b;
        pixels_[i * 4 + 3] = b.a;
    }
    dirty_ = true;
}

// Copies the bytes as they are, so they must already be in R, G, B, A order, top row first.
void Texture::SetPixelBytes(std::span<const std::uint8_t> rgba) {
    if (pixels_.empty() || rgba.size() != pixels_.size()) {
        Log::Error("Texture: SetPixelBytes needs " + ToText(static_cast<int>(pixels_.size())) +
                   " bytes on a run-time texture, got " + ToText(static_cast<int>(rgba.size())));
        return;
    }
    std::copy(rgba.begin(), rgba.end(), pixels_.begin());
    dirty_ = true;
}

// Reads the CPU copy, so edits are visible here before Apply. Coordinates outside the texture
// return a default Color8 without a log line.
Color8 Texture::GetPixel(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::Apply() {
    if (pixels_.empty() || deviceAlive_.expired()) return;
    // The null rectangle means the whole texture is sent, however few pixels changed. The last
    // argument is the length of a row in bytes, 1024 for a width of 256.
    if (SDL_UpdateTexture(texture_, nullptr, pixels_.data(), width_ * 4) != 0)
        Log::Error(std::string("Texture: upload failed: ") + SDL_GetError());
    dirty_ = false;
}

} // namespace tf
