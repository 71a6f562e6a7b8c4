#pragma once
// "_Scenes/GameWorld", the match scene, built from data: the unit templates (data/templates/*.json) and the
// match (data/match/*.json: the shared side "TeamSide" with its research ladders, evolutions and population
// limit, then the scene tree "_Scenes/GameWorld" with the age table, the match controller and both teams).
// The interface (data/ui/*.json: the HUD template and its menus) is loaded between the two.
// The data is loaded into the World's templates on the first build and reused by later loads.
#include <string>

#include "engine/core/SceneManager.h"

namespace tf {
class World;
}

namespace tf::game {

class GameWorldScene {
public:
    static constexpr const char* kSceneName = "_Scenes/GameWorld";

    // Registers the scene with the SceneManager.
    static void Register();
    // Builds the scene into `world` (throws DataError for bad data, naming file and field).
    static void Build(World& world);
    // Loads the match data into the World's templates unless already there. `dataDir` holds templates/,
    // ui/, match/ and ai/.
    static void LoadData(World& world, const std::string& dataDir);
    // The same load in slices, one data file per call of the step (the progress of an asynchronous load).
    static SceneManager::Step Prepare(World& world, const std::string& dataDir);
    static std::string DefaultDataDir();
};

} // namespace tf::game
