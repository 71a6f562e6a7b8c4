#pragma once
#include "engine/core/Math.h"
#include "engine/render/FloatRect.h"
#include "engine/render/Texture.h"

#include <memory>

namespace tf {

// A picture to draw as a sprite: a rectangle of a texture, its pivot and its scale in the world.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    FloatRect source;       // in texture pixels, from the texture's top-left
    Vec2 pivot{0.5f, 0.5f}; // 0-1 of the frame from its bottom-left corner (world y up); the sprite's origin
    float pixelsPerUnit = 100.0f; // texture pixels per world unit

    Vec2 SizeInUnits() const { return {source.w / pixelsPerUnit, source.h / pixelsPerUnit}; }
    // The whole texture as one frame.
    static SpriteFrame Whole(std::shared_ptr<Texture> t, float pixelsPerUnit = 100.0f) {
        SpriteFrame f;
        f.source = {0.0f, 0.0f, static_cast<float>(t->Width()), static_cast<float>(t->Height())};
        f.texture = std::move(t);
        f.pixelsPerUnit = pixelsPerUnit;
        return f;
    }
};

} // namespace tf
