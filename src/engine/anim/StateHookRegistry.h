#pragma once
// Maps the hook type names used in controller files to classes. The game registers its hooks once at start-up
// (next to its component types):
// StateHookRegistry::Instance().Register<SlingerAttackBehavior>("SlingerAttackBehavior"); A hook class must
// be default- and copy-constructible (a copy is a per-Animator instance).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/anim/StateHook.h"

namespace tf {

class StateHookRegistry {
public:
    static StateHookRegistry& Instance();

    template <class T> void Register(const std::string& name) {
        static_assert(std::is_base_of_v<StateHook, T> && std::is_copy_constructible_v<T>,
                      "a state hook derives from StateHook and is copyable");
        Entry e;
        e.create = [] { return std::unique_ptr<StateHook>(new T()); };
        e.clone = [](const StateHook& h) {
            return std::unique_ptr<StateHook>(new T(static_cast<const T&>(h)));
        };
        entries_[name] = std::move(e);
    }
    bool Has(const std::string& name) const { return entries_.count(name) != 0; }
    // A default instance of the named type, or null if none is registered.
    std::unique_ptr<StateHook> Create(const std::string& name) const;
    // A copy of a hook made by Create (same type, same fields).
    std::unique_ptr<StateHook> Clone(const StateHook& prototype) const;
    // Names of every registered type, sorted (for error messages).
    std::string Names() const;

private:
    struct Entry {
        std::function<std::unique_ptr<StateHook>()> create;
        std::function<std::unique_ptr<StateHook>(const StateHook&)> clone;
    };
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace tf
