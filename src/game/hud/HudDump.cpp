/*
 * Lists where the HUD's controls are on screen. Describe rebuilds the screen-space canvases,
 * collects the enabled Selectables below the HUD, counts their names and then writes one box per
 * control. The count needs its own pass, because a control's key depends on names that may turn up
 * later in the walk.
 */
#include "game/hud/HudDump.h"

#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/harness/StateDump.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/hud/HUDVC.h"

namespace tf::game {

namespace {

// Leaves the root's own name out: "Buy" inside "Shop" directly under the root gives "Shop/Buy".
std::string PathFrom(const Transform& root, const Transform& t) {
    std::string path = t.gameObject().name;
    for (const Transform* p = t.parent(); p && p != &root; p = p->parent())
        path = p->gameObject().name + "/" + path;
    return path;
}

// An inactive object ends the walk for its whole subtree. A parent's controls come before its
// children's.
void Collect(GameObject& o, std::vector<Selectable*>& out) {
    if (!o.activeInHierarchy()) return;
    std::vector<Selectable*> here;
    o.GetComponents<Selectable>(here);
    for (Selectable* s : here)
        if (s->IsActiveAndEnabled()) out.push_back(s);
    for (Transform* c : o.transform().Children())
        Collect(c->gameObject(), out);
}

} // namespace

void HudDump::Register() {
    StateDump::RegisterProvider(kName, [](World& w) { return Describe(w); });
}

nlohmann::json HudDump::Describe(World& world) {
    nlohmann::json out = nlohmann::json::object();
    HUDVC* hud = world.FindObjectOfType<HUDVC>();
    if (!hud) return out;
    // Must come before the corners are read, so the boxes match the layout at the time of the
    // dump.
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
        if (canvas->InScreenSpace()) canvas->Rebuild();
    std::vector<Selectable*> controls;
    Collect(hud->gameObject(), controls);
    std::map<std::string, int> uses;
    for (Selectable* s : controls)
        ++uses[s->gameObject().name];
    for (Selectable* s : controls) {
        auto* rect = s->GetComponent<RectTransform>();
        Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
        // Controls skipped here were still counted in uses, so one sharing its name with a listed
        // control makes that one appear under its path.
        if (!canvas || !canvas->InScreenSpace()) continue;
        const auto corners = rect->GetWorldCorners();
        // Taking the extremes of all corners gives an upright box even for a rotated control.
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Vec3& c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        const std::string& name = s->gameObject().name;
        const std::string key = uses[name] > 1 ? PathFrom(hud->transform(), s->transform()) : name;
        out[key] = {{"x", minX},
                    {"y", minY},
                    {"w", maxX - minX},
                    {"h", maxY - minY},
                    {"cx", (minX + maxX) / 2},
                    {"cy", (minY + maxY) / 2}};
    }
    return out;
}

} // namespace tf::game
