/*
 * Turns the pose of the SkeletonRenderer on the same object into sprites. Draw collects that
 * component's items, finds each one's frame in the sprite library and sends it to the batch in the
 * order collected.
 */
#include "engine/scene2d/RigRenderer.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene2d/SpriteLibrary.h"

namespace tf {

TF_DEFINE_COMPONENT(RigRenderer)

void RigRenderer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("hidden", hidden);
}

std::string RigRenderer::LibraryAtlasName(const std::string& itemAtlas) {
    // The library's atlas names are relative to the baked art folder already.
    constexpr std::string_view prefix = "art/";
    // Only a leading match is cut; compare() clamps its length, so names shorter than the prefix
    // are returned unchanged.
    if (itemAtlas.compare(0, prefix.size(), prefix) == 0) return itemAtlas.substr(prefix.size());
    return itemAtlas;
}

void RigRenderer::Draw(RenderContext& ctx) {
    if (hidden) return;
    const SkeletonRenderer* rig = GetComponent<SkeletonRenderer>();
    if (!rig || !rig->enabled()) return;
    items_.clear();
    rig->CollectDrawItems(items_);
    for (const RigDrawItem& item : items_) {
        const SpritePtr frame = ctx.sprites.Find(LibraryAtlasName(item.atlas) + "/" + item.frame);
        if (!frame) continue;
        // The item is already in world space, so this object's own transform is not applied again.
        const Affine2D world = ToAffine(item.world);
        if (item.pivot) {
            // The library's frame is shared, so the pivot override goes on a local copy.
            SpriteFrame f = *frame;
            f.pivot = {item.pivot->x, item.pivot->y};
            ctx.batch.DrawSprite(f, world, item.color);
        } else {
            ctx.batch.DrawSprite(*frame, world, item.color);
        }
    }
}

} // namespace tf
