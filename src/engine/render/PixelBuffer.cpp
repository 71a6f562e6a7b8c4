/*
 * Holds RGBA bytes in tightly packed rows and moves them to and from image files through temporary
 * SDL surfaces. Single pixels go through bounds-checked access, while bulk copies use the raw data
 * and pitch.
 */
#include "engine/render/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <stdexcept>

namespace tf {

PixelBuffer::PixelBuffer(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<size_t>(width) * height * 4, 0) {}

Color8 PixelBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // In an image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void PixelBuffer::Set(int x, int y, Color8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void PixelBuffer::SavePng(const std::string& path) const {
    // The surface borrows the bytes instead of copying them, so freeing it leaves the buffer
    // intact. RGBA32 means R, G, B, A in memory order on either endianness.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes_.data()), width_,
                                                        height_, 32, Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(path + ": cannot wrap pixels for PNG: " + SDL_GetError());
    const int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error(path + ": cannot write PNG: " + IMG_GetError());
}

PixelBuffer PixelBuffer::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw std::runtime_error(path + ": cannot load image: " + IMG_GetError());
    // Palette, grey and RGB files all become four channels here, which the row copy below relies
    // on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error(path + ": cannot convert image to RGBA: " + SDL_GetError());
    PixelBuffer out(rgba->w, rgba->h);
    // Rows are copied one by one because SDL may pad its rows, while this buffer's pitch is
    // exactly width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.Data() + static_cast<size_t>(y) * out.Pitch(),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(out.Pitch()));
    SDL_FreeSurface(rgba);
    return out;
}

} // namespace tf
