#pragma once
// The front door in the headless harness: the actions "press" (a named button, general, hidden target or the
// consent form's buttons) and "back" (the back key for one frame), and the state dump "menu" (which scene,
// which screen, the loading text, the switches, the generals' buttons).
#include <nlohmann/json.hpp>

namespace tf {
class World;
}

namespace tf::game {

class MenuHarness {
public:
    static void Register();
    // The "menu" dump of a World (null outside the front door's scenes).
    static nlohmann::json Describe(World& world);
    // Presses the active object called `name`: "done", "NoSuchButton" or "NotInteractable".
    static std::string Press(World& world, const std::string& name);
};

} // namespace tf::game
