/*
 * Keeps scenario actions in one process-wide map, which fills itself with the engine's actions on
 * first use and is searched by name after that.
 */
#include "engine/harness/ActionRegistry.h"

#include "engine/harness/EngineActions.h"

namespace tf {

ActionRegistry::ActionRegistry() = default;

ActionRegistry& ActionRegistry::Instance() {
    static ActionRegistry* registry = [] {
        auto* r = new ActionRegistry();
        // Uses Add on the new object, because the static Register would call Instance again while
        // its static is still being initialized.
        RegisterEngineActions(*r);
        return r;
    }();
    return *registry;
}

void ActionRegistry::Register(const std::string& name, ActionHandler handler,
                              std::vector<ScenarioField> fields, std::string help) {
    Instance().Add(ActionInfo{name, std::move(fields), std::move(help), std::move(handler)});
}

void ActionRegistry::Unregister(const std::string& name) {
    Instance().actions_.erase(name);
}

const ActionInfo* ActionRegistry::Find(std::string_view name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : &it->second;
}

std::vector<std::string> ActionRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& [name, entry] : actions_)
        names.push_back(name);
    return names;
}

} // namespace tf
