#pragma once
// The one hook through which timefront-sim learns about a game without knowing it. The tool calls
// RegisterAllScenes() once before reading the scenario; the game layer defines it to register its scenes
// (SceneManager::RegisterScene) and, as it needs them, its scenario fields (ScenarioParser::AddField),
// actions (ActionRegistry::Register) and dump providers (StateDump::RegisterProvider).
//
// The harness library carries a weak default that registers only the demo scene "_Scenes/Demo"
// (DemoScene.h). A strong definition anywhere in the link replaces it; the call sits in the tool's main(), so
// the linker pulls the game's definition from its library before it reaches the harness's. The game's
// definition should call RegisterDemoScene() as well: the harness's own CTest runs use the demo scene.
namespace tf {

void RegisterAllScenes();

} // namespace tf
