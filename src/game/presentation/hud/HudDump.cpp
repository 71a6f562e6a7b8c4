#include "game/presentation/hud/HudDump.h"

#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/harness/StateDump.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/ScrollRectOverlay.h"
#include "game/presentation/hud/WorldButton.h"

namespace tf::game {

namespace {

std::string PathFrom(const Transform& root, const Transform& t) {
    std::string path = t.gameObject().name;
    for (const Transform* p = t.parent(); p && p != &root; p = p->parent())
        path = p->gameObject().name + "/" + path;
    return path;
}

void Collect(GameObject& o, std::vector<Selectable*>& out) {
    if (!o.activeInHierarchy()) return;
    std::vector<Selectable*> here;
    o.GetComponents<Selectable>(here);
    for (Selectable* s : here)
        if (s->IsActiveAndEnabled()) out.push_back(s);
    for (Transform* c : o.transform().Children())
        Collect(c->gameObject(), out);
}

nlohmann::json Rect(float minX, float minY, float maxX, float maxY) {
    return {{"x", minX},
            {"y", minY},
            {"w", maxX - minX},
            {"h", maxY - minY},
            {"cx", (minX + maxX) / 2},
            {"cy", (minY + maxY) / 2}};
}

// The screen rectangle of world points (through the main camera).
template <class Points> nlohmann::json ScreenRect(const Points& worldPoints, const Camera* camera) {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (Vec3 p : worldPoints) {
        if (camera) p = camera->WorldToScreenPoint(p);
        if (first || p.x < minX) minX = p.x;
        if (first || p.x > maxX) maxX = p.x;
        if (first || p.y < minY) minY = p.y;
        if (first || p.y > maxY) maxY = p.y;
        first = false;
    }
    return Rect(minX, minY, maxX, maxY);
}

// Whether a tap at the rectangle's centre reaches the control (or a part of it).
bool Reaches(const EventSystem& events, const nlohmann::json& rect, const Transform& control) {
    const Graphic* hit = events.Raycast(Vec2{rect["cx"].get<float>(), rect["cy"].get<float>()});
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (t == &control) return true;
    return false;
}

} // namespace

void HudDump::Register() {
    StateDump::RegisterProvider(kName, [](World& w) { return Describe(w); });
    // The control a gamepad has focused (the EventSystem's focus navigation), or null.
    StateDump::RegisterProvider("focus", [](World& w) -> nlohmann::json {
        const EventSystem* events = w.FindObjectOfType<EventSystem>();
        const Selectable* focused = events ? events->Focused() : nullptr;
        if (!focused) return nullptr;
        return focused->gameObject().name;
    });
}

nlohmann::json HudDump::Describe(World& world) {
    nlohmann::json out = nlohmann::json::object();
    HUDVC* hud = world.FindObjectOfType<HUDVC>();
    if (!hud) return out;
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
        canvas->Rebuild();
    std::vector<Selectable*> controls;
    Collect(hud->gameObject(), controls);
    std::map<std::string, int> uses;
    for (Selectable* s : controls)
        ++uses[s->gameObject().name];
    const Camera* camera = Camera::Main();
    const EventSystem* events = hud->GetComponent<EventSystem>();
    for (Selectable* s : controls) {
        auto* rect = s->GetComponent<RectTransform>();
        Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
        if (!canvas) continue;
        // Controls of the world-space layer (the turret menu) move with the battlefield: their place on
        // the screen goes through the main camera.
        if (!canvas->InScreenSpace() && !camera) continue;
        const auto corners = rect->GetWorldCorners();
        const std::string& name = s->gameObject().name;
        const std::string key = uses[name] > 1 ? PathFrom(hud->transform(), s->transform()) : name;
        nlohmann::json r = ScreenRect(corners, canvas->InScreenSpace() ? nullptr : camera);
        // A control under an open menu (the pause menu's backdrop, a confirmation) cannot be tapped.
        if (events && !Reaches(*events, r, s->transform())) continue;
        out[key] = std::move(r);
    }
    // The tap targets drawn in the world (the turret button on the player's base), by object name.
    if (camera)
        for (WorldButton* button : world.FindObjectsOfType<WorldButton>()) {
            const Collider2D* collider = button->ourCollider.Get();
            if (!collider || !button->interactable || !button->gameObject().activeInHierarchy()) continue;
            const Bounds2D b = collider->bounds();
            const Vec3 corners[] = {{b.min.x, b.min.y, 0}, {b.max.x, b.max.y, 0}};
            nlohmann::json r = ScreenRect(corners, camera);
            // Only the battlefield's scroll overlay lets a press through to the world.
            if (events)
                if (const Graphic* hit = events->Raycast(Vec2{r["cx"].get<float>(), r["cy"].get<float>()});
                    hit && !hit->gameObject().GetComponentInParent<ScrollRectOverlay>())
                    continue;
            out[button->gameObject().name] = std::move(r);
        }
    return out;
}

} // namespace tf::game
