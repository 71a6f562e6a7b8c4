#pragma once
// RigRenderer: draws the rig of the SkeletonRenderer (anim module) on the same object, in this renderer's
// sorting layer and order. The SkeletonRenderer holds the pose and turns it into world-space draw items;
// this only looks up each item's frame ("atlas/frame" in the SpriteLibrary) and draws it. A frame that
// does not resolve is skipped (the library logs it once).
#include <vector>

#include "engine/anim/RigDrawItem.h"
#include "engine/scene2d/Renderer.h"

namespace tf {

class SkeletonRenderer;

class RigRenderer : public Renderer {
    TF_COMPONENT(RigRenderer, Renderer)
public:
    bool hidden = false;

    void VisitFields(FieldVisitor& v) override;
    void Draw(RenderContext& ctx) override;

    // The atlas name the SpriteLibrary knows for a draw item's atlas ("art/demo/figure" -> "demo/figure").
    static std::string LibraryAtlasName(const std::string& itemAtlas);

private:
    std::vector<RigDrawItem> items_; // reused between frames
};

} // namespace tf
