#pragma once
// The one hook through which timefront-sim learns about a game without knowing it. The tool calls
// RegisterAllScenes() once before reading the scenario; the game layer defines it to register its scenes
// (SceneManager::RegisterScene, the engine's demo scene "_Scenes/Demo" among them) and, as it needs them,
// its scenario fields (ScenarioParser::AddField), actions (ActionRegistry::Register), dump providers
// (StateDump::RegisterProvider) and its part of every run's World setup (SimRunner::SetWorldSetup).
//
// The harness library carries a weak default that registers only the probe scene "_Test/Probes"
// (ProbeScene.h). A strong definition anywhere in the link replaces it; the call sits in the tool's main(),
// so the linker pulls the game's definition from its library before it reaches the harness's.
namespace tf {

void RegisterAllScenes();

} // namespace tf
