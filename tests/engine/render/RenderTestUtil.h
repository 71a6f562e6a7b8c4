/*
 * Gives renderer tests an offscreen device with a sprite batch bound to it, plus the means to
 * judge what was drawn. A test draws through the batch, reads the pixels back, and compares them
 * exactly, within a tolerance, or by counting those that differ from a background.
 */
#pragma once
// Small helpers shared by the renderer tests: an offscreen device fixture and pixel checks.
#include <unistd.h>
#include "engine/core/Log.h"
#include "engine/render/Color.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteBatch.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace tf {

inline std::ostream& operator<<(std::ostream& os, const Color8& c) {
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// Alpha must match within the tolerance too, not only the visible channels.
inline bool Near(const Color8& a, const Color8& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// Pixels that differ from `background`.
inline int CountDiffering(const PixelBuffer& img, Color8 background) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (!(img.At(x, y) == background)) ++n;
    return n;
}

// A fresh folder for files a test writes.
inline std::filesystem::path TestOutputDir(const std::string& name) {
    // The process id keeps test processes running side by side out of each other's folders.
    auto dir = std::filesystem::temp_directory_path() / ("tf_render_tests_" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class OffscreenTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;
    // Must stay declared before batch, which is built from *device and has to be destroyed first.
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(kSize, kSize);
    SpriteBatch batch{*device};
};

constexpr Color8 kRed{255, 0, 0, 255};
constexpr Color8 kGreen{0, 255, 0, 255};
constexpr Color8 kBlue{0, 0, 255, 255};
constexpr Color8 kYellow{255, 255, 0, 255};
constexpr Color8 kBlack{0, 0, 0, 255};

} // namespace tf
