#pragma once
// A notification: a multicast callback held by the object that raises it ("DidChangeGoldAmount").
// Listeners may be added and removed at any time, also while it is being raised: a raise calls the listeners
// there were when it began, minus those removed since; removed ones are compacted away after the outermost
// raise (a raise copies nothing). A listener may destroy the event's holder: the raise then ends there.
// A listener added with an owner is dropped once the owner is destroyed. Raising with no listener does
// nothing. Copying an object does not copy its listeners: a copy starts with none.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace tf {

template <class... Args> class Event {
public:
    using Fn = std::function<void(Args...)>;
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() {
        if (destroyedFlag_) *destroyedFlag_ = true;
    }

    // Returns an id for Remove.
    int Add(Fn fn) { return AddImpl(nullptr, std::move(fn)); }
    int Add(Object* owner, Fn fn) { return AddImpl(owner, std::move(fn)); }
    void Remove(int id) {
        for (auto& l : listeners_)
            if (l->id == id) l->removed = true;
        Compact();
    }
    void RemoveOwner(Object* owner) {
        for (auto& l : listeners_)
            if (l->hasOwner && l->owner.RawTarget() == owner) l->removed = true;
        Compact();
    }
    void Clear() {
        for (auto& l : listeners_)
            l->removed = true;
        Compact();
    }
    bool HasListeners() const {
        for (auto& l : listeners_)
            if (l->Live()) return true;
        return false;
    }
    int ListenerCount() const {
        int n = 0;
        for (auto& l : listeners_)
            n += l->Live() ? 1 : 0;
        return n;
    }
    void Raise(Args... args) const {
        if (listeners_.empty()) return;
        // Index loop over the listeners there are now; each is held by pointer, so one added meanwhile (the
        // vector grows) leaves the running one in place. A listener may destroy the object that holds this
        // event (a button whose press loads another scene): the destructor marks the raise's flag on the
        // stack, and the raise stops without touching the event again.
        const size_t n = listeners_.size();
        bool destroyed = false;
        struct RaiseGuard {
            const Event& e;
            bool& destroyed;
            bool* outer;
            ~RaiseGuard() {
                if (destroyed) { // `e` is gone: tell the enclosing raise, if any, and leave
                    if (outer) *outer = true;
                    return;
                }
                e.destroyedFlag_ = outer;
                if (--e.raising_ == 0 && e.dirty_) const_cast<Event&>(e).Compact();
            }
        } guard{*this, destroyed, destroyedFlag_};
        destroyedFlag_ = &destroyed;
        ++raising_;
        for (size_t i = 0; i < n && !destroyed; ++i) {
            Listener* l = listeners_[i].get();
            if (l->Live()) l->fn(args...);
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
        listeners_.push_back(std::make_unique<Listener>(
            Listener{nextId_++, std::move(fn), RefBase(owner), owner != nullptr, false}));
        return listeners_.back()->id;
    }
    void Compact() {
        if (raising_ > 0) { // a raise walks the list: compact after it
            dirty_ = true;
            return;
        }
        dirty_ = false;
        std::erase_if(listeners_, [](const std::unique_ptr<Listener>& l) { return !l->Live(); });
    }
    std::vector<std::unique_ptr<Listener>> listeners_;
    mutable int raising_ = 0;
    mutable bool dirty_ = false;
    mutable bool* destroyedFlag_ = nullptr; // the innermost running raise's flag
    int nextId_ = 1;
};

} // namespace tf
