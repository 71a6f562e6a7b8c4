/*
 * Keeps a scene object's cached active flag, its component list and its destroy and persistence
 * queries. Scene objects report activation, layer and component changes to the World, while
 * templates only update their own fields. Each cached flag is derived from the parent's cached
 * flag, so a refresh runs from the changed object downwards.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tf {

GameObject::GameObject(World* world, std::string n) : name(std::move(n)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

// This object's flag is set before the recursion because each child reads it through its parent. A
// child already hidden by its own flag does not change when the parent is hidden, so the walk ends
// there.
void GameObject::RefreshActiveInHierarchy() {
    const Transform* p = transform_.parent_;
    const bool now = active_ && (!p || p->owner_->activeInHierarchy_);
    if (now == activeInHierarchy_) return; // the children's flags follow this one: unchanged too
    activeInHierarchy_ = now;
    if (!isTemplate_) world_->OnActiveInHierarchyChanged(*this);
    for (Transform* c : transform_.children_)
        c->owner_->RefreshActiveInHierarchy();
}

bool GameObject::IsPersistent() const {
    const Transform* t = &transform_;
    while (t->parent())
        t = t->parent();
    return t->gameObject().persistent_;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("Layer " + std::to_string(layer) + " is out of 0..31 on '" + name + "'; kept " +
                     std::to_string(layer_));
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    if (!isTemplate_) world_->NotifyLayerChanged(*this);
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    if (isTemplate_) {
        active_ = active;
        RefreshActiveInHierarchy();
        return;
    }
    world_->SetObjectActive(*this, active);
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (!c->destroyPending_ && c->Type().IsA(type)) return c.get();
    return nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back pointer, callbacks and sequence number must be set before OnComponentAdded, since
    // Awake can run inside it.
    raw->gameObject_ = this;
    raw->callbacks_ = raw->FrameCallbacks();
    raw->seq_ = world_->NextComponentSeq();
    components_.push_back(std::move(c));
    if (!isTemplate_) world_->OnComponentAdded(*this, *raw);
    return raw;
}

bool GameObject::SendOperation(std::string_view op, const OpArg& arg) {
    bool any = false;
    // Index loop: an operation may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The pointer survives an append that moves the vector, because the components themselves
        // live on the heap.
        Component* c = components_[i].get();
        if (c->destroyPending_) continue;
        if (const OpFn* fn = c->Type().FindOp(op)) {
            any = true;
            (*fn)(*c, arg);
        }
    }
    return any;
}

} // namespace tf

namespace tf {

// A mark on an ancestor counts too, so the children need no flag of their own.
bool GameObject::IsDestroyPending() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (t->gameObject().destroyPending_) return true;
    return false;
}

} // namespace tf
