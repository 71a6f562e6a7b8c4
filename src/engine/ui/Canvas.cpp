#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace tf {

TF_DEFINE_COMPONENT(Canvas)

namespace {

float PixelsPerUnit(const Affine2D& m) {
    return std::sqrt(std::fabs(m.Determinant()));
}

} // namespace

void Canvas::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("renderMode", renderMode);
    v("raycastPriority", raycastPriority);
    v("receivesPointer", receivesPointer);
    v("worldCamera", worldCamera);
}

float Canvas::ScaleFactor() const {
    if (renderMode == CanvasRenderMode::ScreenSpace) {
        const CanvasScaler* scaler = GetComponent<CanvasScaler>();
        return scaler && scaler->enabled() ? scaler->ScaleFactor(Screen::Size()) : 1.f;
    }
    return transform().lossyScale().y;
}

void Canvas::UpdateRoot() {
    if (renderMode != CanvasRenderMode::ScreenSpace || !HasGameObject()) return;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    const IntSize screen = Screen::Size();
    const float scale = ScaleFactor();
    rt->sizeDelta = {static_cast<float>(screen.w) / scale, static_cast<float>(screen.h) / scale};
    Transform& t = transform();
    // A nested canvas keeps the placement its parent gives it.
    if (t.parent() && t.parent()->gameObject().GetComponent<RectTransform>()) return;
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
    for (const Item& it : items)
        it.graphic->UpdateGraphicLayout(fonts, pixelScale);
    RebuildLayoutGroups(gameObject());
    if (RectTransform* rt = GetComponent<RectTransform>()) rt->ApplyLayout();
}

void Canvas::RebuildLayoutGroups(GameObject& o) {
    if (!o.activeInHierarchy()) return;
    std::vector<LayoutGroup*> groups;
    o.GetComponents<LayoutGroup>(groups);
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
    Collect(gameObject(), 1.f, receivesPointer, out);
}

void Canvas::Collect(GameObject& o, float alpha, bool raycasts, std::vector<Item>& out) const {
    if (!o.activeInHierarchy()) return;
    std::vector<CanvasGroup*> groups;
    o.GetComponents<CanvasGroup>(groups);
    for (CanvasGroup* g : groups)
        if (g->enabled()) {
            alpha *= g->alpha;
            raycasts = raycasts && g->blocksRaycasts;
        }
    std::vector<Graphic*> graphics;
    o.GetComponents<Graphic>(graphics);
    for (Graphic* g : graphics)
        if (g->enabled()) out.push_back({g, alpha, raycasts && g->raycastTarget});
    for (Transform* child : o.transform().Children()) {
        GameObject& c = child->gameObject();
        if (c.GetComponent<Canvas>()) continue;
        Collect(c, alpha, raycasts, out);
    }
}

float Canvas::PixelScaleFor(const Affine2D& view) const {
    return PixelsPerUnit(view * ToAffine(transform().LocalToWorld()));
}

void Canvas::Draw(RenderContext& ctx) {
    DrawWith(ctx.batch, ctx.view, &ctx.fonts, &ctx.sprites);
}

void Canvas::DrawWith(SpriteBatch& batch, const Affine2D& view, FontCache* fonts, SpriteLibrary* sprites) {
    UpdateRoot();
    Rebuild(fonts, PixelScaleFor(view));
    std::vector<Item> items;
    CollectGraphics(items);
    for (const Item& it : items) {
        if (it.alpha <= 0.f) continue;
        const Affine2D local = Renderer::ToAffine(it.graphic->transform().LocalToWorld());
        UiDrawContext dc{batch, fonts, sprites, local, it.alpha, PixelsPerUnit(view * local)};
        it.graphic->DrawGraphic(dc);
    }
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
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->raycastable) continue;
        const RectTransform* rt = it->graphic->rectTransform();
        if (rt && rt->ContainsWorldPoint(world)) return it->graphic;
    }
    return nullptr;
}

} // namespace tf
