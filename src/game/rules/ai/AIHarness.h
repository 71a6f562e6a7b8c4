#pragma once
#include <cstdint>
// The AI's side of the headless harness (docs/harness.md, "AI and bot"):
//  - scenario field "player": "bot" or {"bot": "balanced" | "rush" | "turtle"}: a BotPlayer with that
//    profile ("bot" alone: balanced) plays the player's side;
//  - scenario field "until": "gameOver": the run ends when the match ends ("seconds" stays the cap);
//  - the end line's "match" entry (MatchTally::Summary) and the dump providers "aiScript" (the standard
//    AI's script position and clocks), "general" (a general's state and hero) and "pickups".
#include <nlohmann/json.hpp>
#include <string>

namespace tf {
class World;
}

namespace tf::game {

class AIHarness {
public:
    static constexpr const char* kDefaultProfile = "balanced";

    static void Register();
    // The profile named by a "player" value ("bot" or {"bot": name}).
    static std::string ProfileOf(const nlohmann::json& player);
    // Puts the bot with `profile` on the player's team of the running match (false when there is none).
    // A profile with a population puts the member that `seed` draws instead. Throws DataError when the
    // profile has no template.
    static bool AttachBot(World& world, const std::string& profile, uint64_t seed = 1);
    static nlohmann::json DumpScript(World& world);
    // A generals match: {"state" (GeneralState name), "elapsed", "hero": null or {"health", "maxHealth",
    // "ability", "x"}}; null without a general.
    static nlohmann::json DumpGeneral(World& world);
    // Pick-ups on the field (falling or resting).
    static int CountPickUps(World& world);
};

} // namespace tf::game
