#pragma once
// "_Test/Probes": a scene built in code for the harness's own tests and fuzz targets, which need a fixture
// that moves, logs and reacts to input without any engine system. Three objects with a DemoProbe each
// (velocities drawn from the World's seeded generator) and a plain child object under the first. The demo
// scene players see is "_Scenes/Demo" (engine/runtime/DemoScene.h), built from data.
namespace tf {

inline constexpr const char* kProbeSceneName = "_Test/Probes";
// Registers the scene and the DemoProbe component type.
void RegisterProbeScene();

} // namespace tf
