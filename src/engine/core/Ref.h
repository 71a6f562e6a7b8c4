#pragma once
// Ref<T>: a non-owning handle to a scene object or component that reads as none once the target is destroyed.
//
// Copying objects (templates, instantiation): while a CloneScope is open, every Ref that is copy-constructed
// or copy-assigned registers itself, so that after the copy the scope can point the handles that aim inside
// the copied hierarchy at the copies. Handles that aim outside keep their targets.
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Object.h"

namespace tf {

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* o) {
        Reset(o);
        Track();
    }
    RefBase(const RefBase& o) : core_(o.core_), raw_(o.raw_), checkedAs_(o.checkedAs_) { Track(); }
    RefBase(RefBase&& o) noexcept : core_(std::move(o.core_)), raw_(o.raw_), checkedAs_(o.checkedAs_) {
        o.raw_ = nullptr;
        o.checkedAs_ = nullptr;
        Track();
    }
    RefBase& operator=(const RefBase& o) {
        core_ = o.core_;
        raw_ = o.raw_;
        checkedAs_ = o.checkedAs_;
        Track();
        return *this;
    }
    RefBase& operator=(RefBase&& o) noexcept {
        core_ = std::move(o.core_);
        raw_ = o.raw_;
        checkedAs_ = o.checkedAs_;
        o.raw_ = nullptr;
        o.checkedAs_ = nullptr;
        Track();
        return *this;
    }
    ~RefBase() { Untrack(); }

    // The target, or null if none or destroyed.
    Object* GetObject() const { return (core_ && core_->object) ? raw_ : nullptr; }
    // The target even if destroyed (identity only; never dereference). Used for remapping.
    Object* RawTarget() const { return raw_; }
    explicit operator bool() const { return GetObject() != nullptr; }
    void Reset(Object* o = nullptr) {
        raw_ = o;
        core_ = o ? o->Core() : nullptr;
        checkedAs_ = nullptr;
    }

    // Active copy scope (set by CloneScope).
    static std::unordered_set<RefBase*>*& ActiveScope();

private:
    void Track();
    void Untrack();
    std::shared_ptr<ObjectCore> core_;
    Object* raw_ = nullptr;

protected:
    // The type the target was last found to be (Ref<T>::Get's dynamic_cast, done once per target).
    mutable const void* checkedAs_ = nullptr;
};

template <class T> class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(ToObject(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : RefBase(ToObject(static_cast<T*>(o.Get()))) {}
    Ref& operator=(T* p) {
        Reset(ToObject(p));
        return *this;
    }
    T* Get() const {
        Object* o = GetObject();
        if constexpr (requires(Object * p) { static_cast<T*>(p); }) {
            // A target is of one type for its whole life: the cast is checked once per target.
            if (!o) return nullptr;
            if (checkedAs_ == TypeTag()) return static_cast<T*>(o);
            T* t = dynamic_cast<T*>(o);
            if (t) checkedAs_ = TypeTag();
            return t;
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& o) const { return GetObject() == o.GetObject(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    static const void* TypeTag() {
        static const char tag = 0;
        return &tag;
    }
    static Object* ToObject(T* p) {
        if constexpr (std::is_base_of_v<Object, T>)
            return p;
        else
            return dynamic_cast<Object*>(p);
    }
};

// Collects the handles copied while it is open; Remap points them at the copies.
class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;
    void Map(Object* original, Object* copy) { map_[original] = copy; }
    // The copy of `original`, or null if it was not copied.
    Object* CopyOf(const Object* original) const {
        auto it = map_.find(const_cast<Object*>(original));
        return it == map_.end() ? nullptr : it->second;
    }
    // Closes the scope and redirects every registered handle whose target was copied.
    void Remap();

private:
    std::unordered_set<RefBase*> refs_;
    std::unordered_map<Object*, Object*> map_;
    std::unordered_set<RefBase*>* previous_;
    bool open_ = true;
};

} // namespace tf
