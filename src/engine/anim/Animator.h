#pragma once
// Plays a controller's state machine on its object: parameters, the current state of each layer, clip events
// and state hooks, and the pose (rig bones and slots of a SkeletonRenderer on the same object, and properties
// of objects below it).
//
// Stepped by the World's AnimationSystem once per frame in the animation phase (after routines, before
// LateUpdate) with the scaled frame time times `speed`. Per layer and step: a state not yet entered is
// entered (hooks' OnStateEnter), its play time advances, the clip events it crossed fire (each once, in
// order; a looping clip's again on every loop), hooks' OnStateUpdate run, then the first transition whose
// conditions hold fires (Any State transitions first, then the current state's, each in file order): the
// triggers it tested are consumed, the old state's hooks get OnStateExit and the new one's OnStateEnter, and
// the new state starts at time 0. Last, the pose of every layer's current state is applied.
//
// Disabling the Animator (or deactivating or destroying its object, or swapping its controller) exits the
// current states (hooks' OnStateExit) and clears set triggers; when it is enabled again it starts over at the
// default states. Other parameter values are kept. A copy (Instantiate) keeps the controller and parameter
// values and starts at the default states.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateHook.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tf {

class SkeletonRenderer;
class Skeleton;

class Animator : public Component {
    TF_COMPONENT(Animator, Component)
public:
    std::string controller; // name in the AnimationLibrary ("demo/humanoid")
    float speed = 1; // playback speed: 0 freezes (hooks still update, transitions still fire), 2 doubles

    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    void VisitFields(FieldVisitor& v) override;
    // "SetTrigger" and "ResetTrigger" by name, for data bindings (a menu button fires its screen's trigger).
    static void DeclareOperations(OpTable<Animator>& t);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Loads a controller through the AnimationLibrary (the current states are exited first, parameters take
    // the new controller's defaults). Returns false, with an error logged, if it cannot be loaded.
    bool SetController(const std::string& name);
    void SetControllerData(std::shared_ptr<const AnimatorController> data);
    const AnimatorController* Controller() const { return ctrl_.get(); }

    // Parameters by name. An unknown name or a wrong type logs one warning (per controller and name).
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    bool IsTriggerSet(const std::string& name) const;

    // Jumps to a state at once (exit and enter hooks run inside the call when the Animator is running; else
    // the state is entered at its first step). An unknown state logs a warning and changes nothing.
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(int layer, const std::string& state) const;
    bool IsInTransition(int layer) const { return false; } // transitions cut

    // Length in seconds of a clip of the controller, by clip name; 0 with a warning if it has none.
    float ClipLength(const std::string& clip) const;
    // Every clip of the current controller (their names and lengths).
    std::vector<const AnimationClip*> CurrentClips() const;
    // The clip a layer's current state plays (null without a controller).
    const AnimationClip* CurrentClip(int layer = 0) const;

    // One animation step of `dt` seconds of scaled game time (the AnimationSystem calls it; `speed` is
    // applied here). Does nothing while inactive or disabled.
    // With `rigPose` false the skeleton's bones and slots are left as they are (nothing draws them).
    void Step(float dt, bool rigPose = true);

private:
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false; // bool value or trigger set
    };
    struct Binding {
        int index = -1;         // bone or slot index
        Ref<GameObject> object; // target object of an object track
        bool resolved = false;
    };
    struct LayerRuntime {
        int state = -1;  // -1: not started (the default state comes next)
        double time = 0; // play time in clip seconds since the state began
        bool entered = false;
        bool fresh = true;   // next advance includes events at the start time
        unsigned serial = 0; // bumped on every state change
        std::vector<std::vector<std::unique_ptr<StateHook>>> hooks; // per state
        std::vector<std::vector<Binding>> bindings;                 // per state, per track
        const Skeleton* boundSkeleton = nullptr;
        // What the hooks are shown on entering, updating and leaving a state, refilled in place (the names'
        // memory is reused: no allocation per step).
        AnimatorStateInfo enterInfo, updateInfo, exitInfo;
    };

    void BuildRuntime();
    void ExitAll();
    void EnterState(int layer);
    void ExitState(int layer);
    void ChangeState(int layer, int state, double time);
    bool StepLayer(int layer, float dt);
    bool ConditionsHold(const AnimatorTransition& t) const;
    float StateSpeed(const AnimatorState& s) const;
    AnimatorStateInfo Info(int layer) const;
    // Info(layer) written into `out` (its strings' memory reused); returns `out`.
    const AnimatorStateInfo& FillInfo(int layer, AnimatorStateInfo& out) const;
    void ApplyPose(bool rigPose = true);
    void Bind(int layer, int state);
    int ParamIndex(const std::string& name, AnimatorParameterType type, const char* what) const;
    void RetireLater(std::vector<LayerRuntime>&& layers);
    bool Running() const { return HasGameObject() && IsActiveAndEnabled(); }

    std::shared_ptr<const AnimatorController> ctrl_;
    std::vector<ParamValue> params_;
    std::vector<LayerRuntime> layers_;
    std::vector<std::vector<LayerRuntime>> retired_; // kept alive while a callback may still run in them
    Ref<SkeletonRenderer> skeleton_;
    bool skeletonLooked_ = false;
    unsigned epoch_ = 0; // bumped when the runtime is rebuilt or reset
    int callDepth_ = 0;
    std::vector<const ClipEvent*> eventScratch_;
};

} // namespace tf
