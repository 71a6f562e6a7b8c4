#pragma once
// The one place that maps the game's component type names used in data files to classes.
namespace tf::game {

// Registers every game component type with the TypeRegistry (idempotent).
void RegisterGameTypes();

} // namespace tf::game
