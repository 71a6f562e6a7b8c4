#pragma once
// Registers the component types of projectiles, bases, damage effects and pick-ups (idempotent). Called from
// the game's one registration place (RegisterGameTypes).
namespace tf::game {

void RegisterProjectileTypes();

} // namespace tf::game
