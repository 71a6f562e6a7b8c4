/*
 * Places rectangles with a single cursor: x_ and y_ mark the next free spot and shelfHeight_ the
 * tallest rectangle on the open shelf. Place moves that cursor and never returns to an earlier
 * shelf, so input order decides the waste; PackAll therefore sorts before feeding a packer of its
 * own.
 */
#include "engine/core/ShelfPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace tf {

ShelfPacker::ShelfPacker(int width, int height, int padding, int margin)
    : width_(width), height_(height), padding_(padding), margin_(margin) {
    Reset();
}

void ShelfPacker::Reset() {
    x_ = margin_;
    y_ = margin_;
    shelfHeight_ = 0;
    usedWidth_ = 0;
}

std::optional<ShelfPacker::Rect> ShelfPacker::Place(int w, int h) {
    int x = x_, y = y_, shelf = shelfHeight_;
    // The first rectangle on a shelf never wraps, as a new shelf would be no wider.
    if (x > margin_ && x + w + margin_ > width_) { // the next shelf
        x = margin_;
        y += shelf + padding_;
        shelf = 0;
    }
    if (height_ > 0 && y + h + margin_ > height_) return std::nullopt;
    x_ = x + w + padding_;
    y_ = y;
    shelfHeight_ = std::max(shelf, h);
    usedWidth_ = std::max(usedWidth_, x + w);
    return Rect{x, y, w, h};
}

ShelfPacker::Packing ShelfPacker::PackAll(const std::vector<Rect>& sizes, int padding) {
    Packing packing;
    packing.rects.resize(sizes.size());
    if (sizes.empty()) return packing;

    double area = 0;
    int widest = 0;
    for (const Rect& s : sizes) {
        if (s.Empty()) throw std::runtime_error("cannot pack an empty rectangle");
        area += double(s.width + padding) * double(s.height + padding);
        widest = std::max(widest, s.width);
    }
    // Shelves waste some space; aim a little wider than the square root of the area.
    const int targetWidth = std::max(widest, int(std::ceil(std::sqrt(area * 1.15))));

    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    // Height 0 means no bottom limit, so Place always returns a rectangle and its result can be
    // dereferenced unchecked.
    ShelfPacker shelves(targetWidth, 0, padding, 0);
    for (size_t i : order)
        packing.rects[i] = *shelves.Place(sizes[i].width, sizes[i].height);
    packing.width = shelves.UsedWidth();
    packing.height = shelves.UsedHeight();
    return packing;
}

} // namespace tf
