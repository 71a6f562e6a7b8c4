#pragma once
// Component: the unit of behaviour attached to a scene object.
//
// Lifecycle contract (the World calls these; never call them yourself):
//  - Awake():   "created". Runs inside Instantiate/AddComponent before it returns, once the object is active
//               in the hierarchy (an inactive clone is awoken when first activated). While a scene is being
//               built, every object of the scene is created before any Awake runs.
//  - OnEnable() / OnDisable(): the component became active (object active in hierarchy and enabled) /
//  stopped.
//  - Start():   once, before the component's first FixedUpdate/Update, at the start of a frame.
//  - FixedUpdate(): the physics step, before the physics world steps. Not called while time stands still.
//  - OnTriggerEnter2D / OnCollisionEnter2D: contacts that began in the step, delivered after it; handlers may
//               create, destroy, disable and reparent freely.
//  - Update():  once per frame; Time::DeltaTime() is the scaled frame time (0 while paused).
//  - LateUpdate(): after every Update, routine and animation of the frame.
//  - OnDestroy(): when the component or its object is destroyed (end of frame, or scene unload).
//  - OnApplicationPause / OnApplicationFocus: the application lost or regained the foreground.
// Hidden (inactive) objects and disabled components get no per-frame or physics calls.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"

namespace tf {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class World;

class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no object until it is added to one; its lifecycle starts afresh.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override = default;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const { return StaticType(); }
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // Declared fields (see FieldVisitor.h). Overrides call Super::VisitFields first.
    virtual void VisitFields(FieldVisitor& v);

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    bool HasGameObject() const { return gameObject_ != nullptr; }
    World* world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Destroy was called on this component or its object (or an ancestor): it dies at the end of the frame.
    bool IsDestroyPending() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Delayed calls of a named operation on this component, on the game clock. Same-name calls are
    // independent; a delay of 0 or less calls at once. They die with the component.
    void Invoke(const std::string& op, float delaySeconds, OpArg arg = {});
    void InvokeRepeating(const std::string& op, float delaySeconds, float repeatSeconds);
    void CancelInvoke(); // all of this component's delayed calls
    void CancelInvoke(const std::string& op);
    bool IsInvoking(const std::string& op) const;

    // Routines owned by this component. Returns an id for StopRoutine (0 if it finished at once, failed, or
    // the object is inactive: then nothing runs and a warning is logged). A routine is first stepped in the
    // frame after the one it was started in.
    int StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopAllRoutines();

    // Calls a named operation (see TypeInfo). Logs a warning and returns false when the type has none.
    bool CallOperation(std::string_view op, const OpArg& arg = {});
    bool HasOperation(std::string_view op) const { return Type().FindOp(op) != nullptr; }

    // Lifecycle callbacks (contract above).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(Collision2D& collision) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}

    // Which per-frame callbacks this type overrides (FrameCallback bits): the World's passes visit only the
    // components that have the callback. TF_COMPONENT answers from the class; a class without it answers all.
    enum FrameCallback : unsigned {
        kStartCallback = 1,
        kFixedUpdateCallback = 2,
        kUpdateCallback = 4,
        kLateUpdateCallback = 8,
        kAllFrameCallbacks = 15
    };
    virtual unsigned FrameCallbacks() const { return kAllFrameCallbacks; }

protected:
    template <class C> static std::unique_ptr<Component> CloneAs(const C& self) {
        if constexpr (std::is_copy_constructible_v<C>)
            return std::make_unique<C>(self);
        else
            return nullptr;
    }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false; // OnEnable delivered and OnDisable not yet
    bool destroyPending_ = false;
    // Kept by the World: in its per-frame lists (started, enabled, active, not dying), waiting to start.
    bool listed_ = false;
    bool queuedToStart_ = false;
    unsigned callbacks_ = kAllFrameCallbacks;
    uint64_t seq_ = 0; // order among its object's components (the order of adding)
};

namespace detail {
// The FrameCallback bits of a component class from the types of &Class::Start ... (taken inside the class, so
// protected overrides count): a callback counts when the class or a base below Component declares it (then
// the member pointer is no longer one of Component's).
template <class StartFn, class FixedFn, class UpdateFn, class LateFn> constexpr unsigned FrameCallbackBits() {
    using Base = void (Component::*)();
    return (std::is_same_v<StartFn, Base> ? 0u : unsigned(Component::kStartCallback)) |
           (std::is_same_v<FixedFn, Base> ? 0u : unsigned(Component::kFixedUpdateCallback)) |
           (std::is_same_v<UpdateFn, Base> ? 0u : unsigned(Component::kUpdateCallback)) |
           (std::is_same_v<LateFn, Base> ? 0u : unsigned(Component::kLateUpdateCallback));
}
} // namespace detail

} // namespace tf

// The component GetComponent templates are defined with GameObject; every user of Component gets them.
#include "engine/core/GameObject.h"
