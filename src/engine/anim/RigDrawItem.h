#pragma once
// One sprite of a rig to draw, in world space (SkeletonRenderer::CollectDrawItems).
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace tf {

struct RigDrawItem {
    std::string atlas; // atlas name (the baked art folder, e.g. "art/demo/figure")
    std::string frame; // sprite frame in that atlas
    Mat4 world;        // frame space -> world: the frame's pivot at the origin, x right, y up, world units at
                // the frame's own size (its pixels per unit); mirroring shows as a negative determinant
    Color color;               // skeleton tint x slot colour (unclamped)
    int order = 0;             // 0 = drawn first (furthest back), consecutive within one skeleton
    std::optional<Vec2> pivot; // the attachment's pivot (0-1 from the frame's bottom-left), if it overrides
                               // the frame's own
};

} // namespace tf
