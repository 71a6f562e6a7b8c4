#pragma once
// A notification: a multicast callback held by the object that raises it ("DidChangeGoldAmount").
// Listeners may be added and removed at any time, also while it is being raised (a raise walks a snapshot).
// A listener added with an owner is dropped once the owner is destroyed. Raising with no listener does
// nothing. Copying an object does not copy its listeners: a copy starts with none.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace tf {

template <class... Args> class Event {
public:
    using Fn = std::function<void(Args...)>;
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // Returns an id for Remove.
    int Add(Fn fn) { return AddImpl(nullptr, std::move(fn)); }
    int Add(Object* owner, Fn fn) { return AddImpl(owner, std::move(fn)); }
    void Remove(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.removed = true;
        Compact();
    }
    void RemoveOwner(Object* owner) {
        for (auto& l : listeners_)
            if (l.hasOwner && l.owner.RawTarget() == owner) l.removed = true;
        Compact();
    }
    void Clear() { listeners_.clear(); }
    bool HasListeners() const {
        for (auto& l : listeners_)
            if (l.Live()) return true;
        return false;
    }
    int ListenerCount() const {
        int n = 0;
        for (auto& l : listeners_)
            n += l.Live() ? 1 : 0;
        return n;
    }
    void Raise(Args... args) const {
        if (listeners_.empty()) return;
        std::vector<Listener> snapshot = listeners_;
        for (auto& l : snapshot) {
            if (!l.Live() || IsRemoved(l.id)) continue;
            l.fn(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Listener {
        int id;
        Fn fn;
        RefBase owner;
        bool hasOwner = false;
        bool removed = false;
        bool Live() const { return !removed && (!hasOwner || owner.GetObject() != nullptr); }
    };
    int AddImpl(Object* owner, Fn fn) {
        Listener l{nextId_++, std::move(fn), RefBase(owner), owner != nullptr, false};
        listeners_.push_back(std::move(l));
        return listeners_.back().id;
    }
    bool IsRemoved(int id) const {
        for (auto& l : listeners_)
            if (l.id == id) return !l.Live();
        return true;
    }
    void Compact() {
        std::erase_if(listeners_, [](const Listener& l) { return !l.Live(); });
    }
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

} // namespace tf
