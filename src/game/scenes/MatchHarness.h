#pragma once
// The match's side of the headless harness (docs/harness.md, "Match"):
//  - scenario fields "difficulty", "opponent", "generalsMode", "worldSpeed", "settings" (GameSettings fields
//  by
//    name) and "store" (the store file), applied when the match scene is built;
//  - actions "queue", "evolve", "research", "cast", "pause", "speed", each answering its result's member
//  name;
//  - dump providers "player", "ai" (one side each) and "match".
#include <nlohmann/json.hpp>

namespace tf {
class World;
}

namespace tf::game {

class Team;

class MatchHarness {
public:
    static void Register();

    // The scenario's match fields, recorded while the scenario is checked and applied (once) by the next
    // build of the match scene. The harness has no hook between reading a scenario and loading its scene, so
    // the field checks record what they accept.
    static nlohmann::json& PendingSetup();
    // Applies and clears PendingSetup() before the scene's objects exist (store, difficulty, mode, settings).
    static void ApplyBeforeBuild();
    // Applies what must follow the match controller's start (the world speed).
    static void ApplyAfterStart();

    static nlohmann::json DumpSide(const Team& team);
    static nlohmann::json DumpMatch(World& world);
};

} // namespace tf::game
