#pragma once
// HudDump: the "hud" entry of the harness' state dumps. Every control of the HUD a tap can reach (each active
// button or toggle on a screen-space layer) by name, with its screen rectangle in pixels from the bottom-left
// corner and its centre, so scenarios can aim their taps:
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
