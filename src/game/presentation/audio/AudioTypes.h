#pragma once
// Registers the sound and music components (idempotent). Called from the game's one registration place
// (RegisterGameTypes).
namespace tf::game {

void RegisterAudioTypes();

} // namespace tf::game
