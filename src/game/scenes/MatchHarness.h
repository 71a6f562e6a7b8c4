#pragma once
// The match's side of the headless harness (docs/harness.md, "Match"):
//  - scenario fields "difficulty", "opponent", "generalsMode", "worldSpeed", "settings" (GameSettings fields
//    by name), "store" (the store file; default DefaultStorePath(), never the player's) and "aiScript"
//    (false: the AI spawns nothing), applied by the run's
//    world setup before the scene loads;
//  - actions "queue", "evolve", "research", "cast", "pause", "speed", each answering its result's member
//  name;
//  - dump providers "player", "ai" (one side each) and "match".
#include <nlohmann/json.hpp>
#include <string>

namespace tf {
class Scenario;
class World;
} // namespace tf

namespace tf::game {

class Team;

class MatchHarness {
public:
    static void Register();

    // The scenario's match fields, applied by the run's world setup (SimRunner::SetWorldSetup), once the
    // World exists and before its scene loads: the store, difficulty, mode and GameSettings fields. The world
    // speed must follow the match controller's start (which resets it), so it waits in PendingSetup() for
    // the next build of the match scene.
    static void ApplyScenario(const Scenario& scenario);
    // The store of a scenario that names none: kHarnessStoreFile in the player's data folder.
    static std::string DefaultStorePath();
    static constexpr const char* kHarnessStoreFile = "harness-store.db";
    // {"worldSpeed": name, "aiScript": false} between the world setup and the match scene's build (the
    // scene adds its after-start helper when it is not empty); cleared when the run ends.
    static nlohmann::json& PendingSetup();
    // Applies what must follow the match controller's start: the world speed, and a silent AI script (the
    // standard AI's spawnUnits off, before its first frame).
    static void ApplyAfterStart();

    static nlohmann::json DumpSide(const Team& team);
    static nlohmann::json DumpMatch(World& world);
};

} // namespace tf::game
