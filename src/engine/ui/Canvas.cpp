/*
 * Settles a UI tree's layout, flattens the tree into a list of graphics with inherited alpha,
 * pointer and clip state, and uses such a list both to draw and to hit-test. DrawWith and Raycast
 * first call Rebuild and then collect again, because arranging moves the rectangles the clips are
 * taken from. The walk is depth first and a parent precedes its children, so list order is drawing
 * order; drawing reads it forwards, raycasting backwards. Nested canvases are left out of the
 * walks and handle their own subtrees. Clips stay in world space until DrawWith maps them to batch
 * pixels.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include "engine/core/FieldRanges.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace tf {

TF_DEFINE_COMPONENT(Canvas)

namespace {

// The determinant is the factor by which the map scales areas, so its root is an average length
// scale: 2 across and 8 up gives 4. A view that flips y has a negative determinant, hence the
// absolute value.
float PixelsPerUnit(const Affine2D& m) {
    return std::sqrt(std::fabs(m.Determinant()));
}

// The axis-aligned box around four points mapped by `m`.
FloatRect BoxOf(const std::array<Vec3, 4>& corners, const Affine2D& m) {
    float left = 0, right = 0, low = 0, high = 0;
    // The first corner seeds all four bounds, so the zeros above never widen the box. Comparing
    // after the mapping keeps low below high even when `m` flips y.
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 p = m.Apply(Vec2{corners[i].x, corners[i].y});
        if (i == 0 || p.x < left) left = p.x;
        if (i == 0 || p.x > right) right = p.x;
        if (i == 0 || p.y < low) low = p.y;
        if (i == 0 || p.y > high) high = p.y;
    }
    return {left, low, right - left, high - low};
}

FloatRect Intersect(const FloatRect& a, const FloatRect& b) {
    const float left = std::max(a.x, b.x);
    const float low = std::max(a.y, b.y);
    const float right = std::min(a.Right(), b.Right());
    const float high = std::min(a.Bottom(), b.Bottom());
    // Boxes that do not meet give a zero size instead of a negative one: 0..10 and 20..30 have
    // left 20 and right 10, so width 0. DrawWith skips such items.
    return {left, low, std::max(0.f, right - left), std::max(0.f, high - low)};
}

bool ClipContains(const FloatRect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.Right() && p.y >= r.y && p.y <= r.Bottom();
}

} // namespace

void Canvas::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("renderMode", renderMode);
    v("raycastPriority", raycastPriority, ranges::kSortingOrder);
    v("receivesPointer", receivesPointer);
    v("worldCamera", worldCamera);
}

float Canvas::ScaleFactor() const {
    if (renderMode == CanvasRenderMode::ScreenSpace) {
        const CanvasScaler* scaler = GetComponent<CanvasScaler>();
        return scaler && scaler->enabled() ? scaler->ScaleFactor(Screen::Size()) : 1.f;
    }
    // Only the vertical scale counts for a world canvas, even if its Transform stretches the axes
    // differently.
    return transform().lossyScale().y;
}

void Canvas::UpdateRoot() {
    if (renderMode != CanvasRenderMode::ScreenSpace || !HasGameObject()) return;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    const IntSize screen = Screen::Size();
    const float scale = ScaleFactor();
    // Dividing by the scale gives the size in UI units: 1920x1080 at scale 1.6875 is about
    // 1137.8x640. This is set before the nested-canvas return below, so a nested screen canvas
    // gets the screen's size too.
    rt->sizeDelta = {static_cast<float>(screen.w) / scale, static_cast<float>(screen.h) / scale};
    Transform& t = transform();
    // A nested canvas keeps the placement its parent gives it.
    if (t.parent() && t.parent()->gameObject().GetComponent<RectTransform>()) return;
    // The object sits at its pivot, so the pivot's share of the screen puts the lower-left corner
    // at the origin: pivot (0.5, 0.5) on 1920x1080 gives (960, 540).
    t.SetPosition({screen.w * rt->pivot.x, screen.h * rt->pivot.y, 0.f});
    t.SetRotation(Quat::Identity());
    t.SetLocalScale({scale, scale, 1.f});
}

void Canvas::Rebuild(FontCache* fonts, float pixelScale) {
    if (!HasGameObject()) return;
    UpdateRoot();
    if (pixelScale <= 0) pixelScale = ScaleFactor();
    std::vector<Item> items;
    CollectGraphics(items);
    // Only the graphic pointers of this list are used. Its clip boxes predate the arranging below,
    // so callers must collect again before drawing or hit-testing.
    for (const Item& it : items)
        it.graphic->UpdateGraphicLayout(fonts, pixelScale);
    RebuildLayoutGroups(gameObject());
    if (RectTransform* rt = GetComponent<RectTransform>()) rt->ApplyLayout();
}

void Canvas::RebuildLayoutGroups(GameObject& o) {
    if (!o.activeInHierarchy()) return;
    std::vector<LayoutGroup*> groups;
    o.GetComponents<LayoutGroup>(groups);
    // A group arranges its children before the walk goes down, so outer groups act before the
    // inner ones they place.
    for (LayoutGroup* g : groups)
        if (g->enabled()) g->ArrangeChildren();
    for (Transform* child : o.transform().Children()) {
        GameObject& c = child->gameObject();
        if (c.GetComponent<Canvas>()) continue; // nested canvases lay themselves out
        RebuildLayoutGroups(c);
    }
}

void Canvas::CollectGraphics(std::vector<Item>& out) const {
    if (!HasGameObject()) return;
    Collect(gameObject(), 1.f, receivesPointer, ClipState{}, out);
}

// `clip` is taken by value: what one branch adds to it reaches its own descendants but not its
// siblings.
void Canvas::Collect(GameObject& o, float alpha, bool raycasts, ClipState clip,
                     std::vector<Item>& out) const {
    if (!o.activeInHierarchy()) return;
    std::vector<ScrollRect*> scrolls;
    o.GetComponents<ScrollRect>(scrolls);
    for (ScrollRect* sr : scrolls)
        if (sr->enabled()) {
            // The viewport is usually an object further down, so it is only noted here and clips
            // once the walk reaches it. Without one, the scroll view's own object is noted and
            // found by the search just below.
            const RectTransform* vp = sr->viewport.Get();
            clip.viewports.push_back(vp ? &vp->gameObject() : &o);
        }
    bool clipsHere = false;
    if (const RectMask* mask = o.GetComponent<RectMask>(); mask && mask->enabled()) clipsHere = true;
    auto vp = std::find(clip.viewports.begin(), clip.viewports.end(), &o);
    if (vp != clip.viewports.end()) {
        clipsHere = true;
        clip.viewports.erase(vp);
    }
    if (clipsHere)
        if (const RectTransform* rt = o.GetComponent<RectTransform>()) {
            // The clip is an axis-aligned box, so a rotated mask clips to the box around its
            // corners.
            const FloatRect box = BoxOf(rt->GetWorldCorners(), Affine2D::Identity());
            // Nested clips narrow each other. The first is taken as it is, since there is no
            // earlier rectangle to intersect with.
            clip.rect = clip.clipped ? Intersect(clip.rect, box) : box;
            clip.clipped = true;
        }
    std::vector<CanvasGroup*> groups;
    o.GetComponents<CanvasGroup>(groups);
    for (CanvasGroup* g : groups)
        if (g->enabled()) {
            // Groups are applied before this object's graphics are listed, so a group also affects
            // its own object. Two nested groups at 0.5 give 0.25; once one blocks raycasts,
            // nothing below can turn them on again.
            alpha *= g->alpha;
            raycasts = raycasts && g->blocksRaycasts;
        }
    std::vector<Graphic*> graphics;
    o.GetComponents<Graphic>(graphics);
    for (Graphic* g : graphics)
        if (g->enabled()) out.push_back({g, alpha, raycasts && g->raycastTarget, clip.clipped, clip.rect});
    for (Transform* child : o.transform().Children()) {
        GameObject& c = child->gameObject();
        if (c.GetComponent<Canvas>()) continue;
        Collect(c, alpha, raycasts, clip, out);
    }
}

float Canvas::PixelScaleFor(const Affine2D& view) const {
    return PixelsPerUnit(view * ToAffine(transform().LocalToWorld()));
}

void Canvas::Draw(RenderContext& ctx) {
    DrawWith(ctx.batch, ctx.view, &ctx.fonts, &ctx.sprites);
}

void Canvas::DrawWith(SpriteBatch& batch, const Affine2D& view, FontCache* fonts, SpriteLibrary* sprites) {
    // Rebuild calls this too, but PixelScaleFor in the next line already reads the transform that
    // it sets.
    UpdateRoot();
    Rebuild(fonts, PixelScaleFor(view));
    std::vector<Item> items;
    CollectGraphics(items);
    // The batch's clip in its pixels (y down) while items share one.
    bool clipping = false;
    FloatRect current;
    for (const Item& it : items) {
        // Skipped before the clip is looked at, so an invisible item causes no clip change.
        if (it.alpha <= 0.f) continue;
        if (it.clipped) {
            if (it.clip.w <= 0.f || it.clip.h <= 0.f) continue; // clipped away entirely
            const FloatRect c =
                BoxOf({Vec3{it.clip.x, it.clip.y, 0}, Vec3{it.clip.Right(), it.clip.y, 0},
                       Vec3{it.clip.Right(), it.clip.Bottom(), 0}, Vec3{it.clip.x, it.clip.Bottom(), 0}},
                      view);
            // The clip is set only when it differs from the one in force, so neighbouring items
            // under the same mask share one call.
            if (!clipping || !(c == current)) batch.SetClip(&c);
            clipping = true;
            current = c;
        } else if (clipping) {
            batch.SetClip(nullptr);
            clipping = false;
        }
        const Affine2D local = Renderer::ToAffine(it.graphic->transform().LocalToWorld());
        UiDrawContext dc{batch, fonts, sprites, local, it.alpha, PixelsPerUnit(view * local)};
        it.graphic->DrawGraphic(dc);
    }
    // Without this the last clip would stay on the batch and cut off whatever is drawn with it
    // next.
    if (clipping) batch.SetClip(nullptr);
}

bool Canvas::ScreenToWorld(Vec2 screen, Vec2& world) const {
    if (renderMode == CanvasRenderMode::ScreenSpace) {
        world = screen;
        return true;
    }
    const Camera* cam = worldCamera.Get();
    if (!cam) cam = Camera::Main();
    if (!cam) return false;
    Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0.f});
    world = {w.x, w.y};
    return true;
}

Graphic* Canvas::Raycast(Vec2 screen) {
    if (!receivesPointer || !IsActiveAndEnabled()) return nullptr;
    Rebuild(nullptr, 0.f);
    Vec2 world;
    if (!ScreenToWorld(screen, world)) return nullptr;
    std::vector<Item> items;
    CollectGraphics(items);
    // Last drawn is on top, so the first match from the end is the one the player sees.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->raycastable) continue;
        if (it->clipped && !ClipContains(it->clip, world)) continue; // scrolled or masked out of view
        const RectTransform* rt = it->graphic->rectTransform();
        if (rt && rt->ContainsWorldPoint(world)) return it->graphic;
    }
    return nullptr;
}

} // namespace tf
