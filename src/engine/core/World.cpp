/*
 * Owns the game objects and templates and drives their life from creation through Awake, OnEnable,
 * Start and the per-frame calls to OnDestroy. Step advances time by one fixed step and runs the
 * phases in a set order, taking components from sorted lists that Relist keeps in line with their
 * state. Because callbacks may create, disable or destroy things at any point, lists are blanked
 * or flagged during a pass and compacted after it, and destroyed objects are freed later than they
 * are marked. Invokes, routines and timed destruction hold references that turn null once their
 * target is destroyed.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace tf {
namespace {
// The world that the Time functions and the log clock read: the latest one constructed or passed
// to MakeCurrent.
World* g_current = nullptr;
// Every World alive, in creation order: when the current one goes, the newest remaining one takes over
// (never a World that was already destroyed).
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
// Added to the current time before due times are compared, so that rounding in the summed steps
// does not push a call into the next frame: at time 0.4999999 a call due at 0.5 already runs.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

World::World(uint64_t seed) : random_(seed) {
    previousCurrent_ = g_current;
    g_current = this;
    LiveWorlds().push_back(this);
    // The clock looks up g_current at each call instead of holding this world, so it keeps working
    // after this world is gone and gives 0 when none is left.
    Log::SetClock([] { return g_current ? g_current->time_.time : 0.0; });
}

World::~World() {
    unloading_ = true;
    // Destroy live roots (OnDestroy runs), then templates (never awoken: no callbacks). Index loop: an
    // OnDestroy may create objects, which are destroyed in turn.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        // Only roots are picked here, as DestroyObjectNow takes their children along.
        if (!o->IsDestroyed() && !o->transform_.parent_) DestroyObjectNow(*o);
    }
    objects_.clear();
    for (PassList& list : passes_)
        list.entries.clear();
    startQueue_.entries.clear();
    deadComponents_.clear();
    routines_.clear();
    invokes_.clear();
    for (auto& t : templates_) {
        for (auto& c : t->components_)
            c->MarkDestroyed();
        t->MarkDestroyed();
    }
    templates_.clear();
    auto& live = LiveWorlds();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // Another world that is current stays so. With A, B and C created in that order and C current,
    // destroying C makes B current.
    if (g_current == this) g_current = live.empty() ? nullptr : live.back();
}

World* World::Current() {
    return g_current;
}
void World::MakeCurrent() {
    g_current = this;
}

template <class Fn> void World::ForEachSystem(Fn&& fn) {
    // Index loop over the live vector: a callback may add systems (a scene builder) or remove them.
    ++systemsIterating_;
    // The size is read again each round, so a system appended by a callback is reached in this
    // same pass. Blanked slots are skipped.
    for (size_t i = 0; i < systems_.size(); ++i)
        if (WorldSystem* s = systems_[i]) fn(s);
    // Only the outermost pass compacts; an inner one would shift the slots under the index of the
    // outer loop.
    if (--systemsIterating_ == 0)
        systems_.erase(std::remove(systems_.begin(), systems_.end(), nullptr), systems_.end());
}

// ---------------------------------------------------------------------------------------------- objects

GameObject* World::NewObject(const std::string& name, bool isTemplate) {
    auto o = std::make_unique<GameObject>(this, name);
    o->isTemplate_ = isTemplate;
    // Taken before the move empties o. The world keeps ownership and callers get a borrowed
    // pointer.
    GameObject* raw = o.get();
    (isTemplate ? templates_ : objects_).push_back(std::move(o));
    return raw;
}

GameObject* World::CreateObject(const std::string& name, Transform* parent) {
    GameObject* o = NewObject(name, false);
    if (parent) {
        o->transform_.parent_ = parent;
        parent->children_.push_back(&o->transform_);
        // The active state depends on the parent, so it is worked out again after linking. No
        // Activate is needed: the new object has no components yet, and OnComponentAdded wakes
        // those that come later.
        o->RefreshActiveInHierarchy();
    }
    return o;
}

// Copies the object, its components and then its children, depth first, and enters original and
// copy in the scope as it goes. It runs no Awake or OnEnable. The callers run scope.Remap() once
// the whole tree exists, because a component may refer to an object that is copied after it.
GameObject* World::CloneTree(const GameObject& src, Transform* parent, bool isTemplate, CloneScope& scope) {
    GameObject* o = NewObject(src.name, isTemplate);
    scope.Map(const_cast<GameObject*>(&src), o);
    o->tag = src.tag;
    o->layer_ = src.layer_;
    o->active_ = src.active_;
    o->transform_.localPosition_ = src.transform_.localPosition_;
    o->transform_.localRotation_ = src.transform_.localRotation_;
    o->transform_.localScale_ = src.transform_.localScale_;
    o->transform_.localDirty_ = true;
    if (parent) {
        o->transform_.parent_ = parent;
        parent->children_.push_back(&o->transform_);
    }
    o->activeInHierarchy_ = !o->active_; // a fresh object: make the refresh below take the real value
    o->RefreshActiveInHierarchy();
    for (auto& comp : src.components_) {
        // Components already on their way out are not carried into the copy.
        if (comp->destroyPending_ || comp->IsDestroyed()) continue;
        std::unique_ptr<Component> c = comp->CloneComponent();
        // One component that cannot be copied is logged and left out; the rest of the tree is
        // still copied.
        if (!c) {
            Log::Error("Component " + comp->Type().Name() + " on '" + src.name + "' cannot be copied");
            continue;
        }
        c->gameObject_ = o;
        // Relist and RunStarts read these bits to learn which callbacks the component takes part
        // in, and seq_ is half of its sort key in the lists. Both must be set before the component
        // can be activated.
        c->callbacks_ = c->FrameCallbacks();
        c->seq_ = NextComponentSeq();
        scope.Map(comp.get(), c.get());
        o->components_.push_back(std::move(c));
    }
    for (Transform* child : src.transform_.children_) {
        if (child->owner_->destroyPending_) continue;
        CloneTree(*child->owner_, &o->transform_, isTemplate, scope);
    }
    return o;
}

GameObject* World::Instantiate(const GameObject& original, std::optional<Vec3> position,
                               std::optional<Quat> rotation, Transform* parent) {
    return InstantiateImpl(original, position, rotation, parent, nullptr, nullptr);
}

// Copies the whole object that holds the component, children included, and returns the counterpart
// of the given component within the copy.
Component* World::InstantiateComponent(const Component& component, std::optional<Vec3> position,
                                       std::optional<Quat> rotation, Transform* parent) {
    Object* found = nullptr;
    InstantiateImpl(component.gameObject(), position, rotation, parent, &component, &found);
    return static_cast<Component*>(found);
}

GameObject* World::InstantiateImpl(const GameObject& original, std::optional<Vec3> position,
                                   std::optional<Quat> rotation, Transform* parent, const Object* find,
                                   Object** found) {
    GameObject* root;
    {
        // The scope ends with this block, before Activate below runs callbacks that may
        // instantiate in turn.
        CloneScope scope;
        root = CloneTree(original, nullptr, false, scope);
        scope.Remap();
        if (found) *found = scope.CopyOf(find);
    }
    Transform& t = root->transform_;
    if (parent) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
        root->RefreshActiveInHierarchy();
    }
    // Position and rotation are world values, so they are applied after the parent is linked.
    // Without them the copied local values hold under the new parent.
    if (position) t.SetPosition(*position);
    if (rotation) t.SetRotation(*rotation);
    // Comes last, so that Awake sees the remapped references, the parent and the final placement.
    if (root->activeInHierarchy()) Activate(*root);
    return root;
}

GameObject* World::CreateTemplate(const std::string& name) {
    GameObject* o = NewObject(name, true);
    // A second template of the same name takes over the entry; the earlier one stays alive but is
    // no longer found by that name.
    templateByName_[name] = o;
    return o;
}

// The copy is independent of the original, which stays in the world untouched. Activate is not
// called, so the components of the template are not awoken here.
GameObject* World::MakeTemplate(const GameObject& original, const std::string& name) {
    GameObject* root;
    {
        CloneScope scope;
        root = CloneTree(original, nullptr, true, scope);
        scope.Remap();
    }
    root->name = name;
    templateByName_[name] = root;
    return root;
}

// Children are not entered in templateByName_, so FindTemplate does not find them; they are
// reached through their parent.
GameObject* World::CreateTemplateChild(const std::string& name, Transform* parent) {
    GameObject* o = NewObject(name, true);
    if (parent) {
        o->transform_.parent_ = parent;
        parent->children_.push_back(&o->transform_);
        o->RefreshActiveInHierarchy();
    }
    return o;
}

GameObject* World::CopyAsTemplate(const GameObject& original, Transform* parent) {
    // Copy first, attach after: the parent may lie inside the tree being copied.
    CloneScope scope;
    GameObject* o = CloneTree(original, nullptr, true, scope);
    scope.Remap();
    if (parent) {
        o->transform_.parent_ = parent;
        parent->children_.push_back(&o->transform_);
        o->RefreshActiveInHierarchy();
    }
    return o;
}

GameObject* World::FindTemplate(const std::string& name) const {
    auto it = templateByName_.find(name);
    return it == templateByName_.end() ? nullptr : it->second;
}

// The mark goes on the root, whichever object of the tree is given, because UnloadScene tests
// persistent_ on roots only. The whole tree therefore survives.
void World::DontDestroyOnLoad(GameObject* o) {
    if (!o) return;
    Transform* t = &o->transform_;
    while (t->parent_)
        t = t->parent_;
    t->owner_->persistent_ = true;
}

// ------------------------------------------------------------------------------------------- lifecycle

void World::AwakeComponent(Component& c) {
    if (c.awoken_) return;
    // Set before the callback, so that a nested activation from inside Awake does not call it
    // twice.
    c.awoken_ = true;
    startsPending_ = true;
    if (!c.started_ && !c.queuedToStart_) {
        c.queuedToStart_ = true;
        // Queued ahead of Awake: if Awake destroys its own component at once, Forget finds the
        // entry and takes it out again.
        ListInsert(startQueue_, c);
    }
    c.Awake();
}

// onEnableCalled_ keeps OnEnable and OnDisable in strict pairs. Both methods flip it before
// calling out, so a nested or repeated request does nothing, and a component that was not enabled
// gets no OnDisable.
void World::EnableComponent(Component& c) {
    if (c.onEnableCalled_) return;
    c.onEnableCalled_ = true;
    c.OnEnable();
}

void World::DisableComponent(Component& c) {
    if (!c.onEnableCalled_) return;
    c.onEnableCalled_ = false;
    c.OnDisable();
}

// Wakes an object and then its active children, parent first. Each component gets Awake and, if
// enabled, OnEnable before the next component is looked at. Components that were awoken earlier
// get just OnEnable.
void World::Activate(GameObject& o) {
    if (!o.activeInHierarchy() || o.destroyPending_) return;
    if (sceneBuildDepth_ > 0) {
        // During a scene build the callbacks are put off: EndSceneBuild gives them once the
        // objects are in place.
        for (auto& c : o.components_)
            heldAwake_.emplace_back(c.get());
    } else {
        // An index loop, since Awake or OnEnable may add components and so move the vector's
        // storage.
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.destroyPending_) continue;
            AwakeComponent(c);
            if (!o.activeInHierarchy()) return; // Awake deactivated the object
            if (c.enabled_) EnableComponent(c);
        }
    }
    // Copy: callbacks may reparent.
    std::vector<Transform*> kids = o.transform_.children_;
    // A child whose own flag is off stays inactive, and so does everything below it.
    for (Transform* k : kids)
        if (k->owner_->active_) Activate(*k->owner_);
}

// Disables the components and ends their routines for good: a later Activate brings OnEnable but
// does not resume them. Calls set up by ScheduleInvoke are left alone and still run.
void World::Deactivate(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        DisableComponent(c);
        StopRoutines(c);
    }
    std::vector<Transform*> kids = o.transform_.children_;
    for (Transform* k : kids)
        if (k->owner_->active_) Deactivate(*k->owner_);
}

void World::SetObjectActive(GameObject& o, bool active) {
    // Read before the flag changes. Switching on an object below an inactive parent gives false
    // both before and after, so no callbacks run until the parent becomes active.
    bool was = o.activeInHierarchy();
    o.active_ = active;
    o.RefreshActiveInHierarchy();
    // A Start that was skipped while the object was inactive is still queued; this makes the next
    // RunStarts look at the queue again.
    if (active) startsPending_ = true;
    HierarchyActiveChanged(o, was, o.activeInHierarchy());
}

void World::HierarchyActiveChanged(GameObject& o, bool was, bool now) {
    if (was == now) return;
    if (now)
        Activate(o);
    else
        Deactivate(o);
    // Systems hear of it after the components have had their callbacks, and once for the object at
    // the top of the change, not for each descendant.
    ForEachSystem([&](WorldSystem* s) { s->OnActiveChanged(o); });
}

void World::SetComponentEnabled(Component& c, bool enabled) {
    c.enabled_ = enabled;
    // The per-frame lists change at once, so a component disabled in the middle of a pass gets no
    // further call from it.
    Relist(c);
    if (enabled) startsPending_ = true;
    // On an inactive object, or before Awake, the flag alone is stored; Activate reads it later
    // and decides on OnEnable.
    if (!c.gameObject_->activeInHierarchy() || !c.awoken_) return;
    if (enabled)
        EnableComponent(c);
    else
        DisableComponent(c);
}

void World::OnComponentAdded(GameObject& o, Component& c) {
    if (!o.activeInHierarchy()) return;
    if (sceneBuildDepth_ > 0) {
        heldAwake_.emplace_back(&c);
        return;
    }
    AwakeComponent(c);
    // Tested again because Awake may have deactivated the object.
    if (c.enabled_ && o.activeInHierarchy()) EnableComponent(c);
}

void World::NotifyLayerChanged(GameObject& o) {
    ForEachSystem([&](WorldSystem* s) { s->OnLayerChanged(o); });
}

// Builds may nest; callbacks stay held until the outermost EndSceneBuild. With two Begin calls,
// the first End lowers the depth to 1 and returns.
void World::BeginSceneBuild() {
    ++sceneBuildDepth_;
}

void World::EndSceneBuild() {
    if (sceneBuildDepth_ == 0 || --sceneBuildDepth_ > 0) return;
    std::vector<RefBase> held;
    // Taken out of the member first, since a callback below may open another scene build and fill
    // heldAwake_ again.
    held.swap(heldAwake_);
    // Two rounds, so that all held components are awake before the first OnEnable of this batch
    // and can rely on each other's Awake. Each round tests afresh, as earlier callbacks may have
    // destroyed or deactivated later entries.
    for (RefBase& r : held) {
        auto* c = static_cast<Component*>(r.GetObject());
        if (!c || c->destroyPending_ || !c->gameObject_->activeInHierarchy()) continue;
        AwakeComponent(*c);
    }
    for (RefBase& r : held) {
        auto* c = static_cast<Component*>(r.GetObject());
        if (!c || c->destroyPending_ || !c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
        EnableComponent(*c);
    }
}

// ------------------------------------------------------------------------------------ per-frame lists

namespace {
// Orders a per-frame list entry before the key (object id, component seq).
bool WorldPassKeyLess(unsigned long long ao, uint64_t as, unsigned long long bo, uint64_t bs) {
    // The object id decides first and seq breaks ties: (5,9) comes before (7,2), and (5,2) before
    // (5,9). Binary searches in the lists rely on this order.
    return ao != bo ? ao < bo : as < bs;
}
// Entry k is the callback bit for passes_[k], so the order here must match the pass indices that
// Step uses.
constexpr unsigned kWorldPassBits[] = {Component::kFixedUpdateCallback, Component::kUpdateCallback,
                                       Component::kLateUpdateCallback};
} // namespace

size_t World::LiveCount(const PassList& list) {
    size_t n = 0;
    for (const PassEntry& e : list.entries)
        n += e.c ? 1 : 0;
    return n;
}

// Inserts at the sorted place. The key is not stored on the component but read from its object and
// seq_, so neither may change while it is listed, or ListRemove would miss it.
void World::ListInsert(PassList& list, Component& c) {
    const unsigned long long obj = c.gameObject_->InstanceId();
    auto it = std::lower_bound(list.entries.begin(), list.entries.end(), std::pair{obj, c.seq_},
                               [](const PassEntry& e, const std::pair<unsigned long long, uint64_t>& k) {
                                   return WorldPassKeyLess(e.objectId, e.seq, k.first, k.second);
                               });
    if (it != list.entries.end() && it->objectId == obj && it->seq == c.seq_) {
        it->c = &c; // its slot, emptied earlier in this pass
        return;
    }
    // With the cursor at 3, an insert at 1 moves the running entry to 4 and the cursor follows, so
    // no entry is called twice. An insert at 5 leaves the cursor alone and the newcomer is still
    // called in this pass.
    const size_t pos = static_cast<size_t>(it - list.entries.begin());
    list.entries.insert(it, PassEntry{&c, obj, c.seq_});
    // Ahead of the pass's position: already passed, so the one being called keeps its place.
    if (list.iterating && pos <= list.cursor) ++list.cursor;
}

void World::ListRemove(PassList& list, Component& c) {
    const unsigned long long obj = c.gameObject_->InstanceId();
    auto it = std::lower_bound(list.entries.begin(), list.entries.end(), std::pair{obj, c.seq_},
                               [](const PassEntry& e, const std::pair<unsigned long long, uint64_t>& k) {
                                   return WorldPassKeyLess(e.objectId, e.seq, k.first, k.second);
                               });
    if (it == list.entries.end() || it->c != &c) return;
    if (list.iterating) {
        // Only blanked during a pass: erasing would shift the next entry into the cursor's slot
        // and the loop would step over it. RunPass compacts afterwards.
        it->c = nullptr;
        list.holes = true;
    } else {
        list.entries.erase(it);
    }
}

void World::ListCompact(PassList& list) {
    std::erase_if(list.entries, [](const PassEntry& e) { return e.c == nullptr; });
    list.holes = false;
}

// The one place that decides whether a component gets per-frame calls. Call it after changing any
// of the states tested here. A component enters the lists only once started_ is set, so an
// unstarted one gets no Update.
void World::Relist(Component& c) {
    const GameObject* o = c.gameObject_;
    const bool want = c.started_ && c.enabled_ && !c.destroyPending_ && !c.IsDestroyed() && o &&
                      !o->isTemplate_ && !o->destroyPending_ && o->activeInHierarchy_;
    // listed_ makes repeated calls cheap and prevents double entries.
    if (want == c.listed_) return;
    c.listed_ = want;
    for (int k = 0; k < kPassCount; ++k)
        if (c.callbacks_ & kWorldPassBits[k]) {
            if (want)
                ListInsert(passes_[k], c);
            else
                ListRemove(passes_[k], c);
        }
}

void World::RelistObject(GameObject& o) {
    for (auto& c : o.components_)
        Relist(*c);
}

void World::OnActiveInHierarchyChanged(GameObject& o) {
    RelistObject(o);
}

// Takes a component out of all lists before it is destroyed. The start queue needs its own step
// because Relist does not touch it: a disabled component keeps waiting there for its Start.
void World::Forget(Component& c) {
    if (c.listed_) {
        c.listed_ = false;
        for (int k = 0; k < kPassCount; ++k)
            if (c.callbacks_ & kWorldPassBits[k]) ListRemove(passes_[k], c);
    }
    if (c.queuedToStart_) {
        c.queuedToStart_ = false;
        ListRemove(startQueue_, c);
    }
}

template <class Fn> void World::RunPass(PassList& list, Fn&& fn) {
    // Index loop over the live list: callbacks may add (ListInsert moves the cursor) and remove (slots are
    // emptied, compacted after the pass).
    struct PassGuard {
        // As a destructor this also runs when a callback throws, so the list does not stay in its
        // iterating state.
        PassList& l;
        ~PassGuard() {
            l.iterating = false;
            if (l.holes) ListCompact(l);
        }
    } guard{list};
    list.iterating = true;
    // The cursor lives in the list rather than in a local, so that ListInsert can move it while a
    // callback runs.
    for (list.cursor = 0; list.cursor < list.entries.size(); ++list.cursor)
        if (Component* c = list.entries[list.cursor].c) fn(*c);
}

void World::RunStarts() {
    if (!startsPending_) return;
    // Cleared before the pass, so that components awoken by a Start set it again and are seen in
    // the next frame.
    startsPending_ = false;
    // Objects created during this pass wait for the next frame.
    const unsigned long long newestObject = objects_.empty() ? 0 : objects_.back()->InstanceId();
    RunPass(startQueue_, [&](Component& c) {
        const GameObject* o = c.gameObject_;
        if (o->InstanceId() > newestObject) return;
        // The entry stays queued. Enabling the component or activating the object sets
        // startsPending_, which brings it back here.
        if (!c.enabled_ || c.destroyPending_ || o->destroyPending_ || !o->activeInHierarchy_) return;
        // Blanked directly, as the cursor still points at this entry. This and the flags come
        // before Start, so Start cannot be called a second time.
        startQueue_.entries[startQueue_.cursor].c = nullptr;
        startQueue_.holes = true;
        c.queuedToStart_ = false;
        c.started_ = true;
        // Listed before Start runs, so the component gets its Update in the same frame, provided
        // Start leaves it enabled and active.
        Relist(c);
        if (c.callbacks_ & Component::kStartCallback) c.Start();
    });
}

// Runs one frame. The order matters: starts come first so that new components are ready for the
// updates, LateUpdate sees the results of animation and routines, and destruction follows once all
// component callbacks of the frame are over.
void World::Step() {
    Input::BeginFrame();
    time_.unscaledDeltaTime = TimeState::kFixedStep;
    // A timeScale of 0.5 moves game time by half a step while unscaled time moves by a whole one.
    time_.deltaTime = TimeState::kFixedStep * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += time_.unscaledDeltaTime;
    ++time_.frameCount;

    phase_ = Phase::Start;
    RunStarts();
    // At timeScale 0, FixedUpdate, physics and contacts stop. Update, routines, animation and
    // LateUpdate still run, with a deltaTime of 0.
    if (time_.deltaTime > 0) {
        phase_ = Phase::Physics;
        RunPass(passes_[kFixedPass], [](Component& c) { c.FixedUpdate(); });
        ForEachSystem([&](WorldSystem* s) { s->PhysicsStep(time_.deltaTime); });
        phase_ = Phase::Contacts;
        ForEachSystem([&](WorldSystem* s) { s->DeliverContacts(); });
    }
    phase_ = Phase::Update;
    RunPass(passes_[kUpdatePass], [](Component& c) { c.Update(); });
    phase_ = Phase::Routines;
    RunInvokes();
    RunRoutines();
    phase_ = Phase::Animation;
    ForEachSystem([&](WorldSystem* s) { s->AnimationStep(time_.deltaTime); });
    phase_ = Phase::LateUpdate;
    RunPass(passes_[kLatePass], [](Component& c) { c.LateUpdate(); });
    phase_ = Phase::Destruction;
    ProcessDestruction();
    phase_ = Phase::Idle;
    ForEachSystem([&](WorldSystem* s) { s->EndOfFrame(); });
}

void World::RemoveSystem(WorldSystem* s) {
    if (systemsIterating_ > 0) { // a pass over the systems is running: blank the slot, compact after it
        std::replace(systems_.begin(), systems_.end(), s, static_cast<WorldSystem*>(nullptr));
        return;
    }
    systems_.erase(std::remove(systems_.begin(), systems_.end(), s), systems_.end());
}

// Reaches components on inactive objects too, as long as they were awoken once. The index loops
// allow handlers to create objects or add components.
void World::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->IsDestroyed()) continue;
        for (size_t j = 0; j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            if (c->awoken_ && !c->IsDestroyed()) c->OnApplicationPause(paused);
        }
    }
}

void World::SendApplicationFocus(bool focused) {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->IsDestroyed()) continue;
        for (size_t j = 0; j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            if (c->awoken_ && !c->IsDestroyed()) c->OnApplicationFocus(focused);
        }
    }
}

// ------------------------------------------------------------------------------------- delayed calls

void World::ScheduleInvoke(Component& c, const std::string& op, float delay, float repeat, OpArg arg) {
    // Due times use scaled game time, so a timeScale of 0 holds them back. A negative delay counts
    // as 0, and a repeat of 0 or less means a single call. The raw component pointer serves for
    // comparison; the reference beside it tells whether the component still exists.
    Invoke inv{RefBase(&c), &c, op, std::move(arg), time_.time + std::max(0.f, delay), repeat, invokeSeq_++};
    invokes_.push_back(std::move(inv));
}

// A null op cancels all calls of the component. Entries are flagged, not erased, so an operation
// may cancel while RunInvokes is at work.
void World::CancelInvokes(Component& c, const std::string* op) {
    for (Invoke& i : invokes_)
        if (i.component == &c && (!op || i.op == *op)) i.cancelled = true;
}

// Asked from inside its own operation, a single call already counts as done, while a repeating one
// is still reported.
bool World::IsInvoking(const Component& c, const std::string& op) const {
    for (const Invoke& i : invokes_)
        if (i.component == &c && !i.cancelled && i.op == op && i.target.GetObject()) return true;
    return false;
}

void World::RunInvokes() {
    const double now = time_.time + kTimeEpsilon;
    // Due calls in (due time, scheduling order). Calls scheduled while these run wait for a later frame,
    // unless their delay is 0 (those ran at once).
    std::vector<uint64_t> due;
    // Sequence numbers are collected rather than pointers or indices, because operations may add
    // entries and so move the vector.
    for (const Invoke& i : invokes_)
        if (!i.cancelled && i.due <= now) due.push_back(i.seq);
    if (due.empty()) {
        std::erase_if(invokes_, [](const Invoke& i) { return i.cancelled || !i.target.GetObject(); });
        return;
    }
    // Calls due at 1.0 (seq 7), 0.9 (seq 8) and 1.0 (seq 5) run in the order 8, 5, 7.
    std::sort(due.begin(), due.end(), [this](uint64_t a, uint64_t b) {
        auto find = [this](uint64_t s) {
            for (const Invoke& i : invokes_)
                if (i.seq == s) return i.due;
            return 0.0;
        };
        double da = find(a), db = find(b);
        return da != db ? da < db : a < b;
    });
    for (uint64_t seq : due) {
        auto it =
            std::find_if(invokes_.begin(), invokes_.end(), [seq](const Invoke& i) { return i.seq == seq; });
        // An operation that ran earlier in this loop may have cancelled this call or removed its
        // entry.
        if (it == invokes_.end() || it->cancelled) continue;
        auto* c = static_cast<Component*>(it->target.GetObject());
        if (!c || c->destroyPending_) {
            it->cancelled = true;
            continue;
        }
        // Copied out, since the entry may move or vanish while the operation runs.
        std::string op = it->op;
        OpArg arg = it->arg;
        // The next time counts from the due time, not from now, so delays do not add up: due at
        // 1.0 with repeat 0.5 and run at 1.01 gives 1.5. A call runs at most once per frame, even
        // if its repeat is shorter than a step.
        if (it->repeat > 0)
            it->due += it->repeat;
        else
            it->cancelled = true;
        c->CallOperation(op, arg); // may schedule or cancel (the vector may grow: `it` is not used after)
    }
    std::erase_if(invokes_, [](const Invoke& i) { return i.cancelled || !i.target.GetObject(); });
}

// ------------------------------------------------------------------------------------------ routines

int World::AddRoutine(Component& c, Routine r) {
    auto routine = std::make_unique<Routine>(std::move(r));
    bool alive;
    try {
        // The first stretch runs at once, inside the caller. A routine that finishes or throws
        // there is not kept, and the result is 0; an exception is logged and does not reach the
        // caller.
        alive = routine->Resume();
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine of ") + c.Type().Name() + " failed: " + e.what());
        return 0;
    } catch (...) {
        Log::Error(std::string("Routine of ") + c.Type().Name() + " failed: unknown exception");
        return 0;
    }
    if (!alive) return 0;
    int id = nextRoutineId_++;
    // The frame number makes RunRoutines pass over the routine in the frame it began: started in
    // the Update of frame 12, it takes its next step in frame 13.
    routines_.push_back(RoutineEntry{RefBase(&c), &c, id, std::move(routine), false, time_.frameCount});
    return id;
}

// Only flags the entry; RunRoutines erases it at its end. A routine can therefore stop itself
// without being freed while it runs.
void World::StopRoutine(Component& c, int id) {
    for (RoutineEntry& r : routines_)
        if (r.component == &c && r.id == id) r.stopped = true;
}

void World::StopRoutines(Component& c) {
    for (RoutineEntry& r : routines_)
        if (r.component == &c) r.stopped = true;
}

void World::RunRoutines() {
    // The count is fixed here, so routines added by a running one are not visited in this pass.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& r = routines_[i];
        if (r.stopped || r.startFrame == time_.frameCount) continue;
        auto* c = static_cast<Component*>(r.owner.GetObject());
        if (!c || c->destroyPending_) {
            r.stopped = true;
            continue;
        }
        // The routine lies on the heap and keeps its address when the vector grows. The reference
        // r may not, so it is not used after Step.
        Routine* routine = r.routine.get();
        bool alive;
        try {
            alive = routine->Step(time_.deltaTime, time_.unscaledDeltaTime);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine of ") + c->Type().Name() + " failed: " + e.what());
            alive = false;
        } catch (...) {
            Log::Error(std::string("Routine of ") + c->Type().Name() + " failed: unknown exception");
            alive = false;
        }
        if (!alive) routines_[i].stopped = true; // index again: the vector may have grown
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return r.stopped; });
}

// ---------------------------------------------------------------------------------------- destruction

void World::MarkTreeDestroyPending(GameObject& o) {
    // Children go with their parent: from now on none of them gets per-frame calls or is found.
    o.destroyPending_ = true;
    // Leaves the per-frame lists at once, but no callbacks run here; OnDisable and OnDestroy
    // follow in DestroyObjectNow.
    RelistObject(o);
    for (Transform* c : o.transform_.children_)
        MarkTreeDestroyPending(*c->owner_);
}

// Puts destruction off to the end of the frame, or to the first frame end after the delay. Null
// and already destroyed targets are ignored. With a delay the target stays unmarked until then: it
// keeps updating and can be found.
void World::Destroy(Object* target, float delay) {
    if (!target || target->IsDestroyed()) return;
    auto* go = dynamic_cast<GameObject*>(target);
    auto* comp = go ? nullptr : dynamic_cast<Component*>(target);
    if (!go && !comp) return;
    if ((go && go->isTemplate_) || (comp && comp->gameObject_ && comp->gameObject_->isTemplate_)) {
        Log::Warning("Destroy was called on a template; use DestroyImmediate to remove templates");
        return;
    }
    if (delay <= 0) {
        if (go) {
            MarkTreeDestroyPending(*go);
        } else {
            comp->destroyPending_ = true;
            Relist(*comp);
        }
        // The same target may be queued twice; the second entry finds it destroyed and does
        // nothing.
        pendingDestroy_.emplace_back(target);
        return;
    }
    double at = time_.time + delay;
    for (TimedDestroy& t : timedDestroy_)
        if (t.target.GetObject() == target) {
            // With a request for 5.0 waiting, a new one for 3.0 moves it forward and one for 8.0
            // changes nothing.
            if (at < t.at) t.at = at; // the earliest pending request wins
            return;
        }
    timedDestroy_.push_back(TimedDestroy{RefBase(target), at});
}

// Runs the callbacks before returning instead of at the end of the frame. The memory is freed now
// too, unless a frame or another destruction is under way. Templates take their own path, without
// callbacks.
void World::DestroyImmediate(Object* target) {
    if (!target || target->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (go->isTemplate_) {
            for (auto it = templateByName_.begin(); it != templateByName_.end();)
                it = (it->second == go) ? templateByName_.erase(it) : std::next(it);
            std::vector<GameObject*> tree;
            // Collected while the links are intact, so the children are marked and freed with the
            // top object.
            CollectTree(*go, tree);
            go->transform_.DetachFromParent();
            for (GameObject* o : tree) {
                for (auto& c : o->components_)
                    c->MarkDestroyed();
                o->MarkDestroyed();
            }
            std::erase_if(templates_, [](const std::unique_ptr<GameObject>& o) { return o->IsDestroyed(); });
            return;
        }
        DestroyObjectNow(*go);
        EraseDestroyed();
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(*c);
        EraseDestroyed();
    }
}

// Appends to out, parents before children, and does not clear it.
void World::CollectTree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform_.children_)
        CollectTree(*c->owner_, out);
}

// Destroys a tree in stages: mark all, run OnDisable and OnDestroy, gather what the handlers
// changed, cut links to survivors, then mark as destroyed. Handlers thus still find the doomed
// objects intact. The memory stays until EraseDestroyed.
void World::DestroyObjectNow(GameObject& root) {
    if (root.IsDestroyed()) return;
    ++destroyDepth_;
    // Lists kept per depth of destruction (an OnDestroy handler may destroy at once in turn): no allocation
    // per destroyed object.
    while (destroyScratch_.size() < static_cast<size_t>(destroyDepth_) * 2)
        destroyScratch_.emplace_back();
    // Two lists per level: depth 1 uses slots 0 and 1, a nested destruction at depth 2 uses slots
    // 2 and 3, so the outer lists are not overwritten.
    std::vector<GameObject*>& tree = destroyScratch_[static_cast<size_t>(destroyDepth_ - 1) * 2];
    std::vector<GameObject*>& now = destroyScratch_[static_cast<size_t>(destroyDepth_ - 1) * 2 + 1];
    tree.clear();
    now.clear();
    CollectTree(root, tree);
    // The whole tree is marked before the first handler runs, so no handler can find or update a
    // part of it.
    for (GameObject* o : tree) {
        o->destroyPending_ = true;
        RelistObject(*o);
    }
    for (GameObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.IsDestroyed()) continue;
            // OnDisable comes before OnDestroy, and goes only to components that had OnEnable. A
            // component that was never awoken gets neither.
            DisableComponent(c);
            if (c.awoken_) c.OnDestroy();
        }
    }
    // Handlers may have added children to the doomed tree (they go with it) or moved some out (they go
    // too, as requested); every doomed object leaves a parent that stays.
    CollectTree(root, now);
    for (GameObject* o : now)
        if (!o->destroyPending_) {
            o->destroyPending_ = true;
            RelistObject(*o);
            tree.push_back(o);
        }
    // Most trees are a handful of objects: a look through the list beats building a set.
    constexpr size_t kSmallTree = 32;
    std::unordered_set<GameObject*> doomed;
    if (tree.size() > kSmallTree) doomed.insert(tree.begin(), tree.end());
    auto isDoomed = [&](GameObject* o) {
        return tree.size() > kSmallTree ? doomed.count(o) != 0
                                        : std::find(tree.begin(), tree.end(), o) != tree.end();
    };
    for (GameObject* o : tree) {
        Transform* p = o->transform_.parent_;
        // Only links to surviving parents are cut, so that no survivor keeps a child pointer to
        // freed memory. Links inside the tree go with it.
        if (p && !isDoomed(p->owner_)) o->transform_.DetachFromParent();
    }
    root.transform_.DetachFromParent();
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            StopRoutines(*c);
            Forget(*c);
            c->MarkDestroyed();
        }
        o->MarkDestroyed();
    }
    anyDestroyed_ = true;
    --destroyDepth_;
}

// The same order as for objects: unlist, OnDisable, OnDestroy, then clean up and mark.
void World::DestroyComponentNow(Component& c) {
    if (c.IsDestroyed()) return;
    c.destroyPending_ = true;
    Relist(c);
    DisableComponent(c);
    // While the depth is raised, a DestroyImmediate from inside the handler does not free memory
    // that is still in use.
    ++destroyDepth_;
    if (c.awoken_) c.OnDestroy();
    --destroyDepth_;
    StopRoutines(c);
    Forget(c);
    c.MarkDestroyed();
    // The component leaves its object's list now; its memory is freed with the other dead ones (never under
    // a caller that is still inside one of its callbacks).
    GameObject* o = c.gameObject_;
    if (!o) return;
    auto& list = o->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            deadComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

void World::EraseDestroyed() {
    // Mid-frame, or under an OnDestroy handler, callers up the stack may still use them: the end of the
    // frame (ProcessDestruction) frees them.
    if (InFrame() || destroyDepth_ > 0) return;
    if (anyDestroyed_) { // no walk over the objects in a frame where nothing died
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->IsDestroyed(); });
        anyDestroyed_ = false;
    }
    deadComponents_.clear();
}

// Moves timed requests that are due into the pending queue, carries out the queue and frees the
// memory.
void World::ProcessDestruction() {
    const double now = time_.time + kTimeEpsilon;
    for (TimedDestroy& t : timedDestroy_) {
        Object* o = t.target.GetObject();
        if (!o || t.at > now) continue;
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            MarkTreeDestroyPending(*go);
        } else {
            static_cast<Component*>(o)->destroyPending_ = true;
            Relist(*static_cast<Component*>(o));
        }
        pendingDestroy_.push_back(t.target);
        // The emptied reference lets the erase below drop this entry, together with those whose
        // target was destroyed some other way.
        t.target.Reset();
    }
    std::erase_if(timedDestroy_, [](const TimedDestroy& t) { return t.target.GetObject() == nullptr; });
    // OnDestroy handlers may destroy more; keep going until nothing is left.
    int guard = 0;
    // Each round handles what the handlers of the round before queued. After 64 rounds the rest
    // waits for the next frame, so handlers that keep destroying new objects cannot hang the game.
    while (!pendingDestroy_.empty() && guard++ < 64) {
        std::vector<RefBase> batch;
        // Handlers append to pendingDestroy_ during the loop, so the batch is taken out first.
        batch.swap(pendingDestroy_);
        for (RefBase& r : batch) {
            Object* o = r.GetObject();
            // Already gone, for instance as a child of a tree destroyed earlier in the batch.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyObjectNow(*go);
            else
                DestroyComponentNow(*static_cast<Component*>(o));
        }
    }
    EraseDestroyed();
    std::erase_if(invokes_, [](const Invoke& i) { return i.cancelled || !i.target.GetObject(); });
}

// Destroys all trees whose root is not persistent, at once and with callbacks.
void World::UnloadScene() {
    unloading_ = true;
    // Collected first because handlers may create objects while the trees are destroyed; those new
    // objects are not in the list and survive.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->IsDestroyed() && !o->transform_.parent_ && !o->persistent_) roots.push_back(o.get());
    for (GameObject* r : roots)
        DestroyObjectNow(*r);
    EraseDestroyed();
    // May shrink the vector even under RunInvokes, which finds each call anew by its sequence
    // number.
    std::erase_if(invokes_, [](const Invoke& i) { return !i.target.GetObject(); });
    // Left alone within a frame, where RunRoutines may be walking this vector by index; it drops
    // entries without an owner itself.
    if (!InFrame()) std::erase_if(routines_, [](const RoutineEntry& r) { return !r.owner.GetObject(); });
    // Requests for objects that survive (persistent ones, or made by OnDestroy handlers) still hold.
    std::erase_if(pendingDestroy_, [](const RefBase& r) { return !r.GetObject(); });
    ForEachSystem([&](WorldSystem* s) { s->OnSceneUnloaded(); });
    // TimeSinceSceneLoad counts from here.
    time_.sceneLoadTime = time_.time;
    unloading_ = false;
}

// --------------------------------------------------------------------------------------------- finding

GameObject* World::Find(const std::string& name) const {
    // A linear search in creation order: the first match wins, and inactive or doomed objects are
    // passed over. Keep the result rather than searching every frame.
    for (auto& o : objects_)
        if (!o->destroyPending_ && !o->IsDestroyed() && o->name == name && o->activeInHierarchy())
            return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (!o->destroyPending_ && !o->IsDestroyed() && o->tag == tag && o->activeInHierarchy())
            return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyPending_ && !o->IsDestroyed() && o->tag == tag && o->activeInHierarchy())
            out.push_back(o.get());
    return out;
}

// ------------------------------------------------------------------------------------------------ Time

float Time::DeltaTime() {
    // Without a current world the Time functions give neutral values: 0 for times and counts, 1
    // for the scale.
    return World::Current() ? World::Current()->time().deltaTime : 0.f;
}
float Time::UnscaledDeltaTime() {
    return World::Current() ? World::Current()->time().unscaledDeltaTime : 0.f;
}
double Time::GameTime() {
    return World::Current() ? World::Current()->time().time : 0.0;
}
double Time::TimeSinceSceneLoad() {
    World* w = World::Current();
    return w ? w->time().time - w->time().sceneLoadTime : 0.0;
}
double Time::UnscaledTime() {
    return World::Current() ? World::Current()->time().unscaledTime : 0.0;
}
float Time::TimeScale() {
    return World::Current() ? World::Current()->time().timeScale : 1.f;
}
void Time::SetTimeScale(float s) {
    // Negative scales become 0, so game time cannot run backwards. Step reads the scale at its
    // start, so a change during a frame affects deltaTime from the next one on.
    if (World* w = World::Current()) w->time().timeScale = s < 0 ? 0 : s;
}
int64_t Time::FrameCount() {
    return World::Current() ? World::Current()->time().frameCount : 0;
}

} // namespace tf
