#pragma once
// Scenario actions by name: {"at": 2.5, "do": "key", "key": "X"}. Each action declares its own fields
// (besides "at" and "do") as a ScenarioField table, which the parser checks before anything runs, and a
// handler that the runner calls between frames when the action is due. The handler returns its result:
// "done", or the member name of an enum that says why not ("NotEnoughGold"). Every result is printed as
//   {"t": 2.5, "result": {"do": "key", "result": "done"}}
// The engine's own actions (key, tap, log) are registered from the start; later layers add theirs with
// ActionRegistry::Register (for example from RegisterAllScenes).
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/harness/ActionContext.h"
#include "engine/harness/ScenarioField.h"

namespace tf {

// `args` is the whole action object, already checked against the action's fields.
using ActionHandler = std::function<std::string(const nlohmann::json& args, ActionContext& ctx)>;

struct ActionInfo {
    std::string name;
    std::vector<ScenarioField> fields; // the action's own fields ("at" and "do" are implied)
    std::string help;                  // one line for --help
    ActionHandler handler;
};

class ActionRegistry {
public:
    static ActionRegistry& Instance();
    // Adds or replaces an action.
    static void Register(const std::string& name, ActionHandler handler,
                         std::vector<ScenarioField> fields = {}, std::string help = "");
    // Removes an action (tests).
    static void Unregister(const std::string& name);

    void Add(ActionInfo info) { actions_[info.name] = std::move(info); }
    const ActionInfo* Find(std::string_view name) const;
    std::vector<std::string> Names() const; // sorted
    const std::map<std::string, ActionInfo, std::less<>>& Actions() const { return actions_; }

private:
    ActionRegistry();
    std::map<std::string, ActionInfo, std::less<>> actions_;
};

} // namespace tf
