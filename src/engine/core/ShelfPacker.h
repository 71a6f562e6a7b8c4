#pragma once
// ShelfPacker: the engine's one rectangle packer. Rectangles go left to right on horizontal shelves,
// `padding` pixels apart and `margin` pixels off the edges; a shelf is as tall as its tallest rectangle, and
// a new shelf starts below it when the next rectangle would cross the right edge. Used one rectangle at a
// time into a fixed area (the glyph atlas pages) or for a whole set at once (PackAll: the art bake's
// atlases). Not optimal, but simple and deterministic.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace tf {

class ShelfPacker {
public:
    using Rect = IntRect;
    struct Packing {
        int width = 0;
        int height = 0;
        std::vector<Rect> rects; // one per input size, in input order
    };

    // An area `width` wide and `height` high (0: no limit below).
    ShelfPacker(int width, int height, int padding = 0, int margin = 0);

    // Where a w x h rectangle goes next; nullopt (and nothing changes) when it would cross the bottom.
    // A rectangle wider than the area is the caller's to refuse.
    std::optional<Rect> Place(int w, int h);
    // Starts over with an empty area.
    void Reset();
    // The right edge of the widest shelf and the bottom of the last one, as placed so far.
    int UsedWidth() const { return usedWidth_; }
    int UsedHeight() const { return y_ + shelfHeight_; }

    // A whole set: tallest first (then widest, then in input order) into a width that aims at a square of
    // their area (a little wider, for what shelves waste) but is never narrower than the widest rectangle;
    // no power-of-two rounding. Throws std::runtime_error for an empty rectangle.
    static Packing PackAll(const std::vector<Rect>& sizes, int padding = 0);

private:
    int width_, height_, padding_, margin_;
    int x_ = 0, y_ = 0, shelfHeight_ = 0, usedWidth_ = 0;
};

} // namespace tf
