#pragma once
// The World owns every live scene object and every template, runs the frame, and keeps the clock, the random
// generator, delayed calls and routines.
//
// One frame (World::Step), always 1/60 s of unscaled time, in this order:
//   1. Start for components that have not started (active and enabled ones).
//   2. Physics: FixedUpdate on every component, then each system's physics step (Box2D), then the contacts
//      that began in the step are delivered to components. Skipped while the time scale is 0.
//   3. Update on every component.
//   4. Delayed calls that are due, then routines (those started during this frame wait for the next).
//   5. Systems' animation step (state hooks, clip events).
//   6. LateUpdate on every component.
//   7. Destruction of everything destroyed this frame (and timed destroys that are due), children with their
//      parents. Handles to destroyed objects read as none from then on.
//   8. Systems' end of frame (scene loads requested during the frame happen here).
// Objects created during a frame join the per-frame calls from the next frame on. Nothing is freed while the
// frame iterates: destroyed objects and components are freed at the end of the frame.
//
// The passes do not walk the objects: each of FixedUpdate, Update and LateUpdate keeps a list of the
// components that override it and may be called now (started, enabled, object active in the hierarchy, not
// destroyed), in creation order (the object's, then the component's place on it), updated in place whenever
// one of those changes, also during the pass (one that joins behind the pass's position is called in it, one
// that leaves is not). Awoken components wait for their Start in a list of the same order.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace tf {

// Something the World steps besides components (physics, animation, rendering, audio).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void PhysicsStep(float dt) {}   // after FixedUpdate, when dt > 0
    virtual void DeliverContacts() {}       // right after PhysicsStep
    virtual void AnimationStep(float dt) {} // after routines
    virtual void EndOfFrame() {}            // after destruction
    virtual void OnLayerChanged(GameObject& o) {}
    virtual void OnActiveChanged(GameObject& o) {}
    virtual void OnSceneUnloaded() {}
};

struct TimeState {
    double time = 0; // game clock (scaled)
    double unscaledTime = 0;
    double sceneLoadTime = 0; // game clock when the current scene was loaded
    float deltaTime = 0;      // scaled frame time
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    static constexpr float kFixedStep = 1.0f / 60.0f;
};

class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The World game code talks to through the static facades (Time, Random::Current, Find...).
    static World* Current();
    void MakeCurrent();

    // --- Objects -------------------------------------------------------------------------------------
    // A new, empty, active object (root unless a parent is given).
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // Deep copy of a template or live object, placed at world position/rotation if given, under a parent if
    // given (without a position the local placement is kept relative to the parent). The copy's Awake and
    // OnEnable run before this returns; Start runs at the next frame.
    GameObject* Instantiate(const GameObject& original, std::optional<Vec3> position = std::nullopt,
                            std::optional<Quat> rotation = std::nullopt, Transform* parent = nullptr);
    // Copies the object holding `component` and returns the matching component of the copy.
    template <class T>
    T* Instantiate(const T& component, std::optional<Vec3> position = std::nullopt,
                   std::optional<Quat> rotation = std::nullopt, Transform* parent = nullptr);
    // The same for any component: the copy of `component` in the copied object (null if it was not copied).
    Component* InstantiateComponent(const Component& component, std::optional<Vec3> position = std::nullopt,
                                    std::optional<Quat> rotation = std::nullopt, Transform* parent = nullptr);

    // Destroys an object (with its children) or a single component at the end of the frame, or after
    // `delaySeconds` of game time. The earliest pending request wins.
    void Destroy(Object* target, float delaySeconds = 0);
    // Destroys at once (OnDestroy runs now, handles read none from here on). For templates and shutdown;
    // game code uses Destroy. Called during a frame, the memory is still freed only at the end of the frame.
    void DestroyImmediate(Object* target);
    // The object (its root) survives scene loads.
    void DontDestroyOnLoad(GameObject* o);

    // --- Finding (live objects only; templates are never found) --------------------------------------
    GameObject* Find(const std::string& name) const; // active objects only
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T> int CountObjectsOfType(bool includeInactive = false) const {
        return static_cast<int>(FindObjectsOfType<T>(includeInactive).size());
    }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    size_t ObjectCount() const { return objects_.size(); }

    // --- Templates ------------------------------------------------------------------------------------
    // Templates live outside the running scene, keep their changes and survive scene loads.
    GameObject* CreateTemplate(const std::string& name);
    // Turns a copy of `original` into a new template (e.g. loaded data).
    GameObject* MakeTemplate(const GameObject& original, const std::string& name);
    GameObject* FindTemplate(const std::string& name) const;
    // Building blocks for loaders: a child object inside a template tree, a template-space copy of any tree,
    // and registering a template root under its (current) name.
    GameObject* CreateTemplateChild(const std::string& name, Transform* parent);
    GameObject* CopyAsTemplate(const GameObject& original, Transform* parent);
    void RegisterTemplate(GameObject& root) { templateByName_[root.name] = &root; }
    void RegisterTemplate(const std::string& name, GameObject& root) { templateByName_[name] = &root; }
    const std::unordered_map<std::string, GameObject*>& Templates() const { return templateByName_; }

    // --- Frame -----------------------------------------------------------------------------------------
    void Step();
    // Systems may be added and removed at any time, also from inside a system's callback.
    void AddSystem(WorldSystem* s) { systems_.push_back(s); }
    void RemoveSystem(WorldSystem* s);
    const std::vector<WorldSystem*>& Systems() const { return systems_; } // may hold nulls while iterating
    // The frame phase the World is in (for assertions and tests).
    enum class Phase { Idle, Start, Physics, Contacts, Update, Routines, Animation, LateUpdate, Destruction };
    Phase CurrentPhase() const { return phase_; }

    // --- Scenes ----------------------------------------------------------------------------------------
    // Destroys every object not marked to survive scene loads (OnDestroy runs), and pending calls.
    void UnloadScene();
    // While a scene is being built, Awake is held back until EndSceneBuild, so every object of the scene is
    // created before any Awake runs.
    void BeginSceneBuild();
    void EndSceneBuild();

    // --- Time, random --------------------------------------------------------------------------------
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Random& random() { return random_; }

    // --- Application events -------------------------------------------------------------------------
    // Reach every component of the live scene that has been awoken (also disabled ones and hidden objects).
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // --- Used by Component / GameObject ----------------------------------------------------------------
    void ScheduleInvoke(Component& c, const std::string& op, float delay, float repeat, OpArg arg);
    void CancelInvokes(Component& c, const std::string* op);
    bool IsInvoking(const Component& c, const std::string& op) const;
    int AddRoutine(Component& c, Routine r);
    void StopRoutine(Component& c, int id);
    void StopRoutines(Component& c);
    void OnComponentAdded(GameObject& o, Component& c);
    void SetObjectActive(GameObject& o, bool active);
    // Runs OnEnable/OnDisable down the hierarchy when o's active-in-hierarchy state went from `was` to `now`.
    void HierarchyActiveChanged(GameObject& o, bool was, bool now);
    void SetComponentEnabled(Component& c, bool enabled);
    void NotifyLayerChanged(GameObject& o);
    // The cached active flag of o changed (GameObject::RefreshActiveInHierarchy): its components' places in
    // the per-frame lists follow.
    void OnActiveInHierarchyChanged(GameObject& o);
    uint64_t NextComponentSeq() { return ++componentSeq_; }
    // How many components each per-frame pass calls now (tests, benchmarks).
    size_t FixedUpdateListSize() const { return LiveCount(passes_[kFixedPass]); }
    size_t UpdateListSize() const { return LiveCount(passes_[kUpdatePass]); }
    size_t LateUpdateListSize() const { return LiveCount(passes_[kLatePass]); }
    size_t PendingInvokeCount() const { return invokes_.size(); }
    size_t RoutineCount() const { return routines_.size(); }

private:
    struct Invoke {
        RefBase target;
        Component* component;
        std::string op;
        OpArg arg;
        double due;
        float repeat; // <= 0: once
        uint64_t seq;
        bool cancelled = false;
    };
    struct RoutineEntry {
        RefBase owner;
        Component* component;
        int id;
        std::unique_ptr<Routine> routine;
        bool stopped = false;
        int64_t startFrame; // a routine is first stepped in the frame after the one it started in
    };

    GameObject* NewObject(const std::string& name, bool isTemplate);
    GameObject* InstantiateImpl(const GameObject& original, std::optional<Vec3> position,
                                std::optional<Quat> rotation, Transform* parent, const Object* find,
                                Object** found);
    template <class Fn> void ForEachSystem(Fn&& fn);
    // Frees destroyed objects and components, unless the frame is iterating them.
    void EraseDestroyed();
    bool InFrame() const { return phase_ != Phase::Idle && phase_ != Phase::Destruction; }
    GameObject* CloneTree(const GameObject& src, Transform* parent, bool isTemplate, CloneScope& scope);
    void Activate(GameObject& o);   // Awake + OnEnable down the hierarchy where due
    void Deactivate(GameObject& o); // OnDisable down the hierarchy
    void AwakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RunStarts();
    void RunInvokes();
    void RunRoutines();
    void ProcessDestruction();
    void DestroyObjectNow(GameObject& o);
    void MarkTreeDestroyPending(GameObject& o);
    void DestroyComponentNow(Component& c);
    void CollectTree(GameObject& o, std::vector<GameObject*>& out);
    // A per-frame list: components in (object creation, component order); a slot emptied during a pass is
    // kept (with its key) until the pass ends.
    struct PassEntry {
        Component* c;
        unsigned long long objectId;
        uint64_t seq;
    };
    struct PassList {
        std::vector<PassEntry> entries;
        size_t cursor = 0;
        bool iterating = false;
        bool holes = false;
    };
    enum PassIndex { kFixedPass, kUpdatePass, kLatePass, kPassCount };
    static size_t LiveCount(const PassList& list);
    static void ListInsert(PassList& list, Component& c);
    static void ListRemove(PassList& list, Component& c);
    static void ListCompact(PassList& list);
    // Puts c into or takes it out of the per-frame lists, as its state now asks.
    void Relist(Component& c);
    void RelistObject(GameObject& o);
    // c is destroyed: out of every list.
    void Forget(Component& c);
    template <class Fn> void RunPass(PassList& list, Fn&& fn);

    std::vector<std::unique_ptr<GameObject>> objects_;   // live objects, creation order
    std::vector<std::unique_ptr<GameObject>> templates_; // template trees (never stepped)
    std::unordered_map<std::string, GameObject*> templateByName_;
    std::vector<WorldSystem*> systems_;
    std::vector<Invoke> invokes_;
    std::vector<RoutineEntry> routines_;
    std::vector<RefBase> pendingDestroy_; // objects or components to destroy this frame
    struct TimedDestroy {
        RefBase target;
        double at;
    };
    std::vector<TimedDestroy> timedDestroy_; // objects/components with a destroy time
    std::vector<RefBase> heldAwake_;         // components whose Awake is held back during a scene build
    std::vector<std::unique_ptr<Component>> deadComponents_; // destroyed mid-frame, freed at its end
    std::deque<std::vector<GameObject*>> destroyScratch_;    // DestroyObjectNow's lists, two per depth
    PassList passes_[kPassCount];
    PassList startQueue_; // awoken components that have not started
    uint64_t componentSeq_ = 0;
    bool anyDestroyed_ = false; // something was destroyed since the last erase of dead objects
    int systemsIterating_ = 0;
    int destroyDepth_ = 0; // inside DestroyObjectNow / DestroyComponentNow (OnDestroy handlers running)
    TimeState time_;
    Random random_;
    Phase phase_ = Phase::Idle;
    uint64_t invokeSeq_ = 0;
    int nextRoutineId_ = 1;
    int sceneBuildDepth_ = 0;
    // Set whenever a component may have become ready to start (awoken, enabled, its object activated); the
    // start pass walks the objects only then.
    bool startsPending_ = true;
    bool unloading_ = false;
    World* previousCurrent_ = nullptr;
};

// Game clock facade over the current World.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime(); // seconds of game clock since the World started
    static double TimeSinceSceneLoad();
    static double UnscaledTime();
    static float TimeScale();
    static void SetTimeScale(float scale); // kept across scene loads
    static int64_t FrameCount();
    static constexpr float FixedDeltaTime() { return TimeState::kFixedStep; }
};

template <class T>
T* World::Instantiate(const T& component, std::optional<Vec3> position, std::optional<Quat> rotation,
                      Transform* parent) {
    return dynamic_cast<T*>(
        InstantiateComponent(static_cast<const Component&>(component), position, rotation, parent));
}

template <class T> T* World::FindObjectOfType(bool includeInactive) const {
    for (auto& o : objects_) {
        if (o->destroyPending_ || o->IsDestroyed()) continue;
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
        if (o->destroyPending_ || o->IsDestroyed()) continue;
        if (!includeInactive && !o->activeInHierarchy()) continue;
        o->GetComponents<T>(out);
    }
    return out;
}

} // namespace tf
