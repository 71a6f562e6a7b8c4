/*
 * Places rectangles row by row and reports the size they actually take up. It picks a target width
 * from the padded area, sorts indexes by size, then walks them with a cursor, storing each result
 * under its input index.
 */
#include "artbake/ShelfPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace tf {

PackedAtlas ShelfPacker::Pack(const std::vector<PixelRect>& sizes) const {
    PackedAtlas atlas;
    atlas.rects.resize(sizes.size());
    if (sizes.empty()) return atlas;

    double area = 0;
    int widest = 0;
    for (const PixelRect& s : sizes) {
        if (s.Empty()) throw std::runtime_error("cannot pack an empty rectangle");
        area += double(s.width + padding_) * double(s.height + padding_);
        widest = std::max(widest, s.width);
    }
    // Shelves waste some space; aim a little wider than the square root of the area.
    const int targetWidth = std::max(widest, int(std::ceil(std::sqrt(area * 1.15))));

    // Four 100 x 100 squares without padding have area 40000, times 1.15 is 46000, and the root
    // rounds up to 215, so two fit on a shelf and the atlas ends up 200 x 200.
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });

    int shelfY = 0, shelfHeight = 0, cursorX = 0;
    for (size_t i : order) {
        const PixelRect& s = sizes[i];
        // An empty shelf takes any rectangle, as the target is at least as wide as the widest.
        if (cursorX > 0 && cursorX + s.width > targetWidth) {
            shelfY += shelfHeight + padding_;
            shelfHeight = 0;
            cursorX = 0;
        }
        atlas.rects[i] = {cursorX, shelfY, s.width, s.height};
        atlas.width = std::max(atlas.width, cursorX + s.width);
        cursorX += s.width + padding_;
        shelfHeight = std::max(shelfHeight, s.height);
    }
    atlas.height = shelfY + shelfHeight;
    return atlas;
}

} // namespace tf
