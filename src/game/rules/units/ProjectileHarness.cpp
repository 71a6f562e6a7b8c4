/*
 * Offers the projectiles in flight to the state dump as JSON, collected afresh from the world on
 * each call.
 */
#include "game/rules/units/ProjectileHarness.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/harness/StateDump.h"
#include "game/rules/units/Projectile.h"

namespace tf::game {

nlohmann::json ProjectileHarness::DumpInFlight(World& world) {
    // Made an array explicitly, so that no projectiles gives [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (Projectile* p : world.FindObjectsOfType<Projectile>()) {
        // Skips those that have hit or landed but whose object still exists.
        if (!p->flying) continue;
        Vec3 at = p->transform().position();
        list.push_back({{"kind", p->Type().Name()},
                        {"side", p->IsAIProjectile() ? "ai" : "player"},
                        {"x", at.x},
                        {"y", at.y}});
    }
    return list;
}

void ProjectileHarness::Register() {
    StateDump::RegisterProvider("projectiles", [](World& w) { return DumpInFlight(w); });
}

} // namespace tf::game
