#pragma once
// The engine's own scenario actions, registered with the ActionRegistry from the start:
//   {"do": "key", "key": "X"}           a key pressed for one frame (down before the next frame, up after it)
//   {"do": "tap", "x": 100, "y": 50}    a pointer press in screen pixels, y up: down in the next frame, up in
//                                       the one after
//   {"do": "log", "text": "...", "level": "info"}   a line in the debug log
namespace tf {

class ActionRegistry;
void RegisterEngineActions(ActionRegistry& registry);

} // namespace tf
