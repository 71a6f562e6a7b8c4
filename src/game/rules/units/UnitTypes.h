#pragma once
// Registers the unit kinds, the effect and marker components, and the animation state hooks of units and
// effects (idempotent). Called from the game's one registration place (RegisterGameTypes).
namespace tf::game {

void RegisterUnitTypes();

} // namespace tf::game
