#pragma once
// State dumps: one JSON object describing the World between two frames. The base dump is
//   {"frame": 30, "gameTime": 0.5, "timeScale": 1, "objects": 12}
// plus, with `withObjects`, "objectList": every live object (name, tag, layer, active, parent, world
// position, components with their declared fields), plus one entry per registered provider under its name.
// Later layers register providers for their own state ("match": gold, units, ages...):
//   StateDump::RegisterProvider("match", [](World& w) { return nlohmann::json{...}; });
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tf {

class World;
class GameObject;

class StateDump {
public:
    using Provider = std::function<nlohmann::json(World&)>;
    // Adds or replaces a provider. The names of the base dump's keys are refused (std::invalid_argument).
    static void RegisterProvider(const std::string& name, Provider provider);
    static void UnregisterProvider(const std::string& name);
    static std::vector<std::string> ProviderNames(); // in registration order

    // A provider that throws yields {"error": message} under its name instead of stopping the run.
    static nlohmann::json Make(World& world, bool withObjects);
    static nlohmann::json DescribeObject(const GameObject& object);
};

} // namespace tf
