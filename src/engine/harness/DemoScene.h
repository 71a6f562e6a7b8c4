#pragma once
// "_Scenes/Demo": a scene built in code, so the harness has something to run before any game scene exists
// and its tests have a fixture that moves, logs and reacts to input. Three objects with a DemoProbe each
// (velocities drawn from the World's seeded generator) and a plain child object under the first.
namespace tf {

inline constexpr const char* kDemoSceneName = "_Scenes/Demo";
// Registers the scene and the DemoProbe component type.
void RegisterDemoScene();

} // namespace tf
