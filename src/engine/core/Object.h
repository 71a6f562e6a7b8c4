#pragma once
// Base of everything a handle can point at (scene objects and components).
//
// Ownership: the World owns scene objects, scene objects own their components. Everyone else holds a Ref<T>,
// which reads as none once its target has been destroyed. Destruction is deferred to the end of the frame, so
// nothing is freed under a caller in the middle of a frame.
#include <memory>
#include <string>

namespace tf {

class Object;

// Shared between an object and every handle to it. `object` becomes null when the object is destroyed.
struct ObjectCore {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    // A copy is a new object with its own identity (handles to the original keep pointing at the original).
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // True once the object has been destroyed (its memory may still be alive until the end of the frame).
    bool IsDestroyed() const { return core_->object == nullptr; }
    const std::shared_ptr<ObjectCore>& Core() const { return core_; }
    // Stable creation number: gives deterministic orders (overlap queries, find-first).
    unsigned long long InstanceId() const { return id_; }

protected:
    // Called by the World when the object is destroyed: handles read none from here on.
    void MarkDestroyed() { core_->object = nullptr; }
    friend class World;

private:
    std::shared_ptr<ObjectCore> core_;
    unsigned long long id_;
};

} // namespace tf
