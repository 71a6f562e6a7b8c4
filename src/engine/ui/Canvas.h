#pragma once
// Canvas: the root of a UI tree and the renderer that draws it.
//  - Screen space: drawn after the world, over it, sorted by sortingOrder. The canvas' rectangle covers the
//    screen: its size is the screen size divided by the scale factor (CanvasScaler on the same object, else
//    1), so children lay out in reference units. Its world space is screen pixels, y up.
//  - World space: drawn among the sprites by sorting layer and order, placed and scaled by its Transform
//    (scale may change at run time); the pointer reaches it through the camera (worldCamera, else the main
//    camera).
// Layout settles before each draw and each pointer raycast: labels measure, layout groups arrange their
// children, then every RectTransform places its object.
// Pointer raycasts: canvases rank by raycastPriority (higher first), then screen space over world space,
// then the drawing order (last drawn first). Inside a canvas the topmost graphic with raycastTarget under
// the pointer is hit, unless a CanvasGroup above it has blocksRaycasts off.
// Clipping: a scroll view's viewport (a ScrollRect's `viewport`, else the ScrollRect's own rectangle) and
// any object with a RectMask clip what is drawn under them to their rectangle on screen; the pointer does
// not hit what is clipped away.
#include "engine/render/FloatRect.h"
#include "engine/scene2d/Renderer.h"

#include <functional>
#include <vector>

namespace tf {

class Camera;
class Graphic;

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

} // namespace tf

TF_ENUM_NAMES(tf::CanvasRenderMode, {"ScreenSpace", 0}, {"WorldSpace", 1})

namespace tf {

class Canvas : public Renderer {
    TF_COMPONENT(Canvas, Renderer)
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    int raycastPriority = 0;     // pointer ranking between canvases; higher wins
    bool receivesPointer = true; // false: the pointer passes through the whole canvas
    Ref<Camera> worldCamera;     // world space: the camera for the pointer (none = the main camera)

    void VisitFields(FieldVisitor& v) override;

    bool InScreenSpace() const override { return renderMode == CanvasRenderMode::ScreenSpace; }
    void Draw(RenderContext& ctx) override;

    // Screen pixels per UI unit of the canvas root (screen space: the scaler's factor).
    float ScaleFactor() const;
    // Settles the layout (see the file comment). `fonts` lets labels measure; without it they keep their
    // last measurement. `pixelScale` is the screen pixels per UI unit labels measure at (0: this canvas'
    // own scale).
    void Rebuild(FontCache* fonts = nullptr, float pixelScale = 0.f);
    // Places a screen-space canvas over the screen (Screen::Size()): its position, scale and size. Called by
    // Rebuild (so before every draw and raycast); a world-space canvas is left where its Transform puts it.
    void UpdateRoot();

    // A screen point (pixels, y up) in this canvas' world space; false when a world canvas has no camera.
    bool ScreenToWorld(Vec2 screen, Vec2& world) const;
    // The topmost pointer target under a screen point, or null.
    Graphic* Raycast(Vec2 screen);

    // Draws without a render system: `view` maps the canvas' world space to the batch's pixels.
    void DrawWith(SpriteBatch& batch, const Affine2D& view, FontCache* fonts, SpriteLibrary* sprites);

    // Graphics in drawing order with their group alpha, whether the pointer may hit them and the clip they
    // are drawn under (`clip` in the canvas' world space, y up, from its lower-left corner).
    struct Item {
        Graphic* graphic;
        float alpha;
        bool raycastable;
        bool clipped = false;
        FloatRect clip;
    };
    void CollectGraphics(std::vector<Item>& out) const;

private:
    struct ClipState {
        bool clipped = false;
        FloatRect rect;
        std::vector<const GameObject*> viewports; // of scroll views above, still to be reached
    };
    void Collect(GameObject& o, float alpha, bool raycasts, ClipState clip, std::vector<Item>& out) const;
    void RebuildLayoutGroups(GameObject& o);
    float PixelScaleFor(const Affine2D& view) const;
};

} // namespace tf
