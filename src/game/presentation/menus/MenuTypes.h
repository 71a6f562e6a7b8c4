#pragma once
// The menus' component types, registered under their names for the data files (data/menu/*.json).
namespace tf::game {

void RegisterMenuTypes();

} // namespace tf::game
