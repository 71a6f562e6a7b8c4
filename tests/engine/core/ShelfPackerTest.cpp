// ShelfPacker: a whole set packs without overlap, keeps its input order and never narrows below the widest
// rectangle; one rectangle at a time, shelves start at the margin, wrap at the right edge and refuse what
// would cross the bottom without moving.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/ShelfPacker.h"

namespace tf {
namespace {

using Rect = ShelfPacker::Rect;

TEST(ShelfPacker, RectsFitWithoutOverlapAndKeepInputOrder) {
    std::vector<Rect> sizes;
    for (int i = 0; i < 40; ++i)
        sizes.push_back({0, 0, 5 + (i * 37) % 60, 3 + (i * 53) % 45});
    sizes.push_back({0, 0, 200, 4}); // wider than the square estimate
    for (int padding : {0, 2}) {
        const ShelfPacker::Packing atlas = ShelfPacker::PackAll(sizes, padding);
        ASSERT_EQ(atlas.rects.size(), sizes.size());
        EXPECT_GE(atlas.width, 200);
        for (size_t i = 0; i < sizes.size(); ++i) {
            const Rect& a = atlas.rects[i];
            EXPECT_EQ(a.width, sizes[i].width);
            EXPECT_EQ(a.height, sizes[i].height);
            EXPECT_GE(a.x, 0);
            EXPECT_GE(a.y, 0);
            EXPECT_LE(a.x + a.width, atlas.width);
            EXPECT_LE(a.y + a.height, atlas.height);
            for (size_t j = i + 1; j < sizes.size(); ++j) {
                const Rect& b = atlas.rects[j];
                const bool apart = a.x + a.width + padding <= b.x || b.x + b.width + padding <= a.x ||
                                   a.y + a.height + padding <= b.y || b.y + b.height + padding <= a.y;
                EXPECT_TRUE(apart) << i << " and " << j << " overlap (padding " << padding << ")";
            }
        }
    }
    EXPECT_THROW(ShelfPacker::PackAll({{0, 0, 3, 0}}), std::runtime_error);
    EXPECT_EQ(ShelfPacker::PackAll({}).width, 0);
}

TEST(ShelfPacker, OneAtATimeShelvesWrapAndABottomRefusalChangesNothing) {
    ShelfPacker page(10, 10, 1, 1); // as a glyph page: one pixel apart and off the edges
    struct Step {
        int w, h;
        bool fits;
        int x, y;
    };
    const std::vector<Step> steps = {
        {4, 3, true, 1, 1},  // at the margin
        {3, 2, true, 6, 1},  // beside it, one apart, touching the margin on the right (6 + 3 + 1 = 10)
        {3, 3, true, 1, 5},  // the shelf is full: the next one, below its tallest (1 + 3 + 1)
        {2, 5, false, 0, 0}, // 5 + 5 + 1 > 10: refused
        {2, 4, true, 5, 5},  // still on the second shelf, as if nothing had been asked
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const std::optional<Rect> at = page.Place(steps[i].w, steps[i].h);
        ASSERT_EQ(at.has_value(), steps[i].fits);
        if (!at) continue;
        EXPECT_EQ(at->x, steps[i].x);
        EXPECT_EQ(at->y, steps[i].y);
    }
    EXPECT_EQ(page.UsedWidth(), 9);
    EXPECT_EQ(page.UsedHeight(), 9);
    page.Reset();
    EXPECT_EQ(page.Place(8, 8)->x, 1);
}

} // namespace
} // namespace tf
