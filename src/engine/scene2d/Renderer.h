#pragma once
// Renderer: the base of every component that draws (sprites, rigs, world labels, UI). The RenderSystem
// collects the active, enabled renderers each frame and calls Draw in this order:
//   1. world-space renderers, sorted by (sorting layer index, sortingOrder, creation order), through the
//      main camera's view;
//   2. screen-space renderers (InScreenSpace() true), sorted by (sortingOrder, creation order), on top.
// Draw must only draw: no creating, destroying or moving objects (it runs outside the World's frame).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/IntSize.h"

namespace tf {

class Camera;
class FontCache;
class SpriteBatch;
class SpriteLibrary;
class World;

// What a renderer draws with. One context per pass; all passes share one SpriteBatch.
struct RenderContext {
    SpriteBatch& batch;
    // The batch's current view. World pass: the main camera's world (units, y up) -> screen pixels.
    // Screen pass: screen pixels from the bottom-left, y up (as tf::Input reports them) -> screen pixels.
    Affine2D view;
    IntSize screenSize;      // drawable size in pixels
    FontCache& fonts;        // fonts by name (render's Font), opened on first use
    SpriteLibrary& sprites;  // "atlas/frame" names -> sprite frames
    World& world;            // the World being drawn
    const Camera* camera;    // the main camera of the world pass (null in the screen pass or without one)
    bool screenPass = false; // true while screen-space renderers draw
};

class Renderer : public Component {
    TF_COMPONENT(Renderer, Component)
public:
    // Name of a sorting layer from data/render/sorting_layers.json (earlier layers draw first).
    std::string sortingLayer = "Default";
    // Within a layer, higher orders draw over lower ones.
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;

    // True for renderers drawn after the world, in screen pixels (UI); world-space ones return false.
    virtual bool InScreenSpace() const { return false; }
    // Draws into ctx.batch (see the file comment for the contract).
    virtual void Draw(RenderContext& ctx) = 0;

    // The index of sortingLayer in the layer list (an unknown name is logged once and sorts as layer 0).
    int SortingLayerIndex() const;
    void SetSortingLayer(const std::string& name) { sortingLayer = name; }

    // The object's full world transform as seen from the front (x and y columns of LocalToWorld, so a
    // 180-degree turn about y mirrors x and a turn about z rotates).
    Affine2D WorldAffine() const;
    static Affine2D ToAffine(const Mat4& m) { return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]}; }

private:
    mutable std::string resolvedName_; // sortingLayer when resolvedIndex_ was looked up
    mutable int resolvedIndex_ = -1;
    mutable std::uint64_t resolvedGeneration_ = 0;
};

} // namespace tf
