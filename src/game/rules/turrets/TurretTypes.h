#pragma once
// Registers the turret component types and the turrets' animation hook (idempotent). Called from the game's
// one registration place (RegisterGameTypes).
namespace tf::game {

void RegisterTurretTypes();

} // namespace tf::game
