#pragma once
// The one place that maps the engine's component type names used in data files to classes: physics,
// animation, scene rendering, UI, particles, audio components and the demo scene's components. The app and
// timefront-sim call it once at start-up, before any data loads; the game registers its own types in
// RegisterGameTypes.
namespace tf {

// Registers every engine component type with the TypeRegistry (idempotent).
void RegisterEngineTypes();

} // namespace tf
