/*
 * Passes a component's requests on to the World of its object: enabling, delayed calls and
 * routines are handed over with the component itself as their owner. A component without an
 * object, or on a template, takes no part in this, so the methods check for that before they reach
 * for the World. Immediate calls go by operation name through CallOperation, which looks the name
 * up in the component's type.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tf {

const TypeInfo& Component::StaticType() {
    static const TypeInfo info("Component", nullptr);
    return info;
}

void Component::VisitFields(FieldVisitor& v) {
    v("enabled", enabled_);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
World* Component::world() const {
    return gameObject_ ? &gameObject_->world() : nullptr;
}

// Without an object or on a template only the flag changes, as no lifecycle is running there.
// Otherwise the World is asked to make the change, and setting the current value again returns
// before that.
void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    if (!gameObject_ || gameObject_->IsTemplate()) {
        enabled_ = enabled;
        return;
    }
    gameObject_->world().SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && !gameObject_->IsTemplate() && gameObject_->activeInHierarchy();
}

void Component::Invoke(const std::string& op, float delay, OpArg arg) {
    if (!gameObject_ || gameObject_->IsTemplate()) return;
    if (delay <= 0) {
        CallOperation(op, arg);
        return;
    }
    gameObject_->world().ScheduleInvoke(*this, op, delay, 0, std::move(arg));
}

void Component::InvokeRepeating(const std::string& op, float delay, float repeat) {
    if (!gameObject_ || gameObject_->IsTemplate()) return;
    // Unlike Invoke, a delay of 0 or less still goes through the World's schedule. A negative
    // repeat becomes 0, the value Invoke passes for a single call.
    gameObject_->world().ScheduleInvoke(*this, op, delay, repeat > 0 ? repeat : 0, {});
}

void Component::CancelInvoke() {
    // A null name stands for all operations; the overload below passes the address of one name
    // instead.
    if (gameObject_) gameObject_->world().CancelInvokes(*this, nullptr);
}

void Component::CancelInvoke(const std::string& op) {
    if (gameObject_) gameObject_->world().CancelInvokes(*this, &op);
}

bool Component::IsInvoking(const std::string& op) const {
    return gameObject_ && gameObject_->world().IsInvoking(*this, op);
}

int Component::StartRoutine(Routine routine) {
    if (!gameObject_ || gameObject_->IsTemplate()) return 0;
    if (!gameObject_->activeInHierarchy()) {
        // It could never be stepped: routines of hidden objects are stopped, not paused.
        Log::Warning("Routine couldn't be started because the game object '" + gameObject_->name +
                     "' is inactive");
        return 0;
    }
    return gameObject_->world().AddRoutine(*this, std::move(routine));
}

void Component::StopRoutine(int id) {
    if (gameObject_) gameObject_->world().StopRoutine(*this, id);
}

void Component::StopAllRoutines() {
    if (gameObject_) gameObject_->world().StopRoutines(*this);
}

bool Component::CallOperation(std::string_view op, const OpArg& arg) {
    // Type() is virtual, so operations of the derived class are found even through a Component
    // reference.
    const OpFn* fn = Type().FindOp(op);
    if (!fn) {
        Log::Warning(std::string(Type().Name()) + " has no operation '" + std::string(op) + "'");
        return false;
    }
    (*fn)(*this, arg);
    return true;
}

} // namespace tf

namespace tf {

bool Component::IsDestroyPending() const { return destroyPending_ || (gameObject_ && gameObject_->IsDestroyPending()); }

} // namespace tf
