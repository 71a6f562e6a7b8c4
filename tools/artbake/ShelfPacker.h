#pragma once
// Packs rectangles into one atlas on horizontal shelves: tallest first, left to right, a new shelf when the
// row is full. Not optimal, but simple, deterministic and good enough for the dozen parts of one character.
#include "artbake/RgbaImage.h"

#include <vector>

namespace tf {

struct PackedAtlas {
    int width = 0;
    int height = 0;
    std::vector<PixelRect> rects; // one per input size, in input order
};

class ShelfPacker {
public:
    // `padding` transparent pixels are kept between neighbouring rectangles.
    explicit ShelfPacker(int padding = 0) : padding_(padding) {}

    // Sizes are {width, height} pairs (x and y of the PixelRects are ignored). The atlas width aims at a
    // square but is never narrower than the widest rectangle; no power-of-two rounding.
    PackedAtlas Pack(const std::vector<PixelRect>& sizes) const;

private:
    int padding_;
};

} // namespace tf
