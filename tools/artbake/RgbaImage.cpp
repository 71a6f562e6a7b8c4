/*
 * Owns one cairo ARGB32 surface and reads, crops, pastes and saves its pixels. Moves hand the
 * surface over and leave the source null with size 0 x 0. Pixel reads go straight to the surface's
 * memory after a flush, while Crop is a Paste at a negative offset into a new image.
 */
#include "artbake/RgbaImage.h"

#include <stdexcept>
#include <utility>

namespace tf {

RgbaImage::RgbaImage(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("image size must be positive");
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // cairo reports failure through the status of the surface it returns, not through a null
    // pointer. The destructor does not run when a constructor throws, so the failed surface is
    // released here.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        throw std::runtime_error("cannot allocate a " + std::to_string(width) + " x " +
                                 std::to_string(height) + " image");
    }
}

RgbaImage::~RgbaImage() {
    if (surface_) cairo_surface_destroy(surface_);
}

RgbaImage::RgbaImage(RgbaImage&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

RgbaImage& RgbaImage::operator=(RgbaImage&& other) noexcept {
    if (this != &other) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = std::exchange(other.surface_, nullptr);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

uint32_t RgbaImage::Pixel(int x, int y) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // The stride is the distance between rows in bytes, hence y * stride + x * 4. The caller keeps
    // x and y inside the image.
    return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
}

IntRect RgbaImage::OpaqueBounds() const {
    if (!surface_) return {};
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // The box starts inside out, so the first visible pixel sets all four edges and x1 stays -1
    // for a clear image. Visible pixels at (2, 3) and (5, 4) give {2, 3, 4, 2}: the edges are
    // inclusive, hence the + 1 below.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            if ((row[x] >> 24) == 0) continue;
            if (x < x0) x0 = x;
            if (x > x1) x1 = x;
            if (y < y0) y0 = y;
            y1 = y;
        }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

RgbaImage RgbaImage::Crop(const IntRect& rect) const {
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > width_ || rect.y + rect.height > height_)
        throw std::runtime_error("crop rectangle outside the image");
    // An empty rectangle, such as OpaqueBounds gives for a clear image, makes this constructor
    // throw.
    RgbaImage out(rect.width, rect.height);
    // With rect.x = 10, source column 10 lands in column 0; whatever falls outside `out` is cut
    // off.
    out.Paste(*this, -rect.x, -rect.y);
    return out;
}

void RgbaImage::Paste(const RgbaImage& src, int x, int y) {
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // SOURCE replaces the target's pixels, alpha included. Without the clip, the paint would also
    // clear the target around `src`, because a source surface is transparent beyond its edges.
    cairo_rectangle(cr, x, y, src.width_, src.height_);
    cairo_clip(cr);
    cairo_set_source_surface(cr, src.surface_, x, y);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
}

void RgbaImage::SavePng(const std::string& path) const {
    const cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path + ": cannot write PNG (" + cairo_status_to_string(status) + ")");
}

} // namespace tf
