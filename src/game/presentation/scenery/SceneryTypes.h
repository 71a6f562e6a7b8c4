#pragma once
// The camera and scenery component types, registered under their names for the data files.
namespace tf::game {

void RegisterSceneryTypes();

} // namespace tf::game
