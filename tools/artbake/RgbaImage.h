#pragma once
// An owned cairo ARGB32 image (premultiplied alpha, as cairo keeps it). The art baker renders parts into
// these, trims them, packs them into an atlas and writes them as PNG.
#include <cairo.h>

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace tf {

// Pixel rectangles (IntRect, engine/core/Math.h): x, y of the top-left corner, width and height.

class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height); // fully transparent
    ~RgbaImage();
    RgbaImage(RgbaImage&& other) noexcept;
    RgbaImage& operator=(RgbaImage&& other) noexcept;
    RgbaImage(const RgbaImage&) = delete;
    RgbaImage& operator=(const RgbaImage&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_surface_t* Surface() const { return surface_; }

    // Premultiplied 0xAARRGGBB at (x, y); flushes pending cairo drawing first.
    uint32_t Pixel(int x, int y) const;
    // Smallest rectangle holding every pixel with alpha > 0 (empty when the image is clear).
    IntRect OpaqueBounds() const;
    // A copy of `rect` (which must lie inside the image).
    RgbaImage Crop(const IntRect& rect) const;
    // Copies `src` unblended so that its top-left lands at (x, y).
    void Paste(const RgbaImage& src, int x, int y);
    // Writes a PNG; throws std::runtime_error naming the file on failure.
    void SavePng(const std::string& path) const;

private:
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace tf
