#pragma once
// The HUD's component types, registered under their names for the data files (data/ui/hud.json).
namespace tf::game {

void RegisterHudTypes();

} // namespace tf::game
