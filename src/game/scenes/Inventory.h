#pragma once
// Inventory: the whole roster of the match as one JSON document, read from the match scene's data (the
// "_Scenes/GameWorld" template and what it links to), for designers and balance runs (timefront-sim
// --inventory). Per age: the five units (name, kind, type, biology, cost, population, health, damage range,
// attack distance, speed, spawn time), the turrets, the spell, the evolution out of the age, the unit unlock
// research and both bases' health. Then the economy of the sides, the tower blocks, the research ladders and
// a summary of the standard AI's seven-age script (events, durations, unit mix, turret buys and sells,
// spells).
#include <nlohmann/json.hpp>
#include <string>

namespace tf {
class World;
}

namespace tf::game {

class Inventory {
public:
    // The roster of the match data already loaded into `world` from `dataDir` (GameWorldScene::LoadData).
    // Throws DataError naming the file when the match template or one of its parts is missing.
    static nlohmann::json Build(World& world, const std::string& dataDir);
    // Loads the match data from `dataDir` into a fresh World and answers Build of it.
    static nlohmann::json FromData(const std::string& dataDir);
};

} // namespace tf::game
