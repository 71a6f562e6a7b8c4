/*
 * Looks up hook factories by type name. Create builds a default instance and Clone copies an
 * existing hook; both stamp the name on the result, because Clone finds its factory through that
 * name.
 */
#include "engine/anim/StateHookRegistry.h"

#include <algorithm>
#include <vector>

namespace tf {

StateHookRegistry& StateHookRegistry::Instance() {
    static StateHookRegistry registry;
    return registry;
}

std::unique_ptr<StateHook> StateHookRegistry::Create(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    std::unique_ptr<StateHook> h = it->second.create();
    h->typeName_ = name;
    return h;
}

std::unique_ptr<StateHook> StateHookRegistry::Clone(const StateHook& prototype) const {
    auto it = entries_.find(prototype.TypeName());
    if (it == entries_.end()) return nullptr;
    // The stored lambda static_casts the prototype, so the name must match the object's real
    // class.
    std::unique_ptr<StateHook> h = it->second.clone(prototype);
    h->typeName_ = prototype.TypeName();
    return h;
}

std::string StateHookRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& [n, e] : entries_)
        names.push_back(n);
    // The map has no fixed order.
    std::sort(names.begin(), names.end());
    std::string out;
    for (auto& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none registered)" : out;
}

} // namespace tf
