#pragma once
// The projectiles' side of the headless harness (docs/harness.md, "Projectiles"): the dump provider
// "projectiles", every projectile still in flight as {"kind", "side" ("player" or "ai"), "x", "y"}, in
// creation order.
#include <nlohmann/json.hpp>

namespace tf {
class World;
}

namespace tf::game {

class ProjectileHarness {
public:
    static void Register();
    static nlohmann::json DumpInFlight(World& world);
};

} // namespace tf::game
