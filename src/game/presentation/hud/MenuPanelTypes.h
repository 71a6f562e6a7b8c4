#pragma once
// The component types of the turret menu, upgrades screen, pause menu, game-over dialog and world buttons,
// registered under their names for the data files (data/ui/turret_menu.json, upgrades.json, pause_menu.json,
// game_over.json). Called with the HUD's other types.
namespace tf::game {

void RegisterMenuPanelTypes();

} // namespace tf::game
