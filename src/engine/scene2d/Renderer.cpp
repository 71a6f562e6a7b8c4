/*
 * Supplies what drawing components share: their sorting fields, the object's transform as a 2D
 * affine, and a cached layer index that RenderSystem reads when it sorts.
 */
#include "engine/scene2d/Renderer.h"

#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SortingLayers.h"

namespace tf {

TF_DEFINE_COMPONENT(Renderer)

void Renderer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("sortingLayer", sortingLayer);
    v("sortingOrder", sortingOrder, ranges::kSortingOrder);
}

Affine2D Renderer::WorldAffine() const {
    return HasGameObject() ? ToAffine(transform().LocalToWorld()) : Affine2D::Identity();
}

int Renderer::SortingLayerIndex() const {
    const std::uint64_t gen = SortingLayers::Generation();
    // The cached index holds only while both the name and the layer list's generation are
    // unchanged, so assigning sortingLayer directly needs no notification. The initial -1 forces
    // the first lookup.
    if (resolvedIndex_ >= 0 && gen == resolvedGeneration_ && resolvedName_ == sortingLayer)
        return resolvedIndex_;
    int index = SortingLayers::IndexOf(sortingLayer);
    if (index < 0) {
        Log::Warning("Sorting layer \"" + sortingLayer + "\" of " +
                     (HasGameObject() ? "\"" + gameObject().name + "\"" : std::string("a renderer")) +
                     " is not in data/render/sorting_layers.json; drawn in the first layer");
        // The fallback is cached like a real index, so the warning is not repeated each frame,
        // only after the name or the list changes.
        index = 0;
    }
    resolvedName_ = sortingLayer;
    resolvedIndex_ = index;
    resolvedGeneration_ = gen;
    return index;
}

} // namespace tf
