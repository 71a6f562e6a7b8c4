#pragma once
#include "engine/render/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tf {

// An RGBA8 image in memory, rows top to bottom, 4 bytes per pixel in R, G, B, A order. Frames read back from
// the device and screenshots loaded for comparison use it.
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    // Pixel at (x, y) from the top-left; out of range reads as transparent black.
    Color8 At(int x, int y) const;
    void Set(int x, int y, Color8 c);
    std::uint8_t* Data() { return bytes_.data(); }
    const std::uint8_t* Data() const { return bytes_.data(); }
    int Pitch() const { return width_ * 4; }

    // Writes a PNG; throws std::runtime_error naming the path when it cannot.
    void SavePng(const std::string& path) const;
    // Reads any image SDL_image knows; throws std::runtime_error naming the path when it cannot.
    static PixelBuffer LoadPng(const std::string& path);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace tf
