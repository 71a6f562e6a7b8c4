#pragma once
// HudDump: the "hud" entry of the harness' state dumps. Every control of the HUD a tap can reach (each active
// button or toggle of its screen-space layer and of its world-space layer, where the turret menu scrolls with
// the battlefield, and each world tap target such as the turret button on the base) by name, with its screen
// rectangle in pixels from the bottom-left corner and its centre, so scenarios can aim their taps (a control
// that a menu covers, so that a tap at its centre would not reach it, is left out):
//   "hud": {"InfantryButton": {"x": 20, "y": 20, "w": 162, "h": 162, "cx": 101, "cy": 101}, ...}
// A name used twice is written as its path from the HUD root. Without a HUD the entry is {}.
#include <nlohmann/json.hpp>

namespace tf {
class World;
}

namespace tf::game {

class HudDump {
public:
    HudDump() = delete;
    static constexpr const char* kName = "hud";
    // Registers the provider with StateDump.
    static void Register();
    static nlohmann::json Describe(World& world);
};

} // namespace tf::game
