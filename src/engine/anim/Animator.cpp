/*
 * Plays a controller's state machine on one object. Each step advances every layer's state, sends
 * the clip events it crossed, updates the state's hooks and takes at most one transition per
 * layer; afterwards the clips are sampled onto bones, slots and objects. Events and hooks may call
 * back in and change state, swap the controller or disable the animator. Code therefore notes
 * epoch_ (raised by a controller swap) and the layer's serial (raised by a state change) before a
 * callback and compares them after it. Replaced layers are kept in retired_ until no callback is
 * running.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <set>

#include "engine/anim/AnimatableProperties.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/StateHookRegistry.h"
#include "engine/core/DataError.h"
#include "engine/core/FieldRanges.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tf {

TF_DEFINE_COMPONENT(Animator)

namespace {

// One warning per distinct text (unknown parameters and states are called every frame by unit code).
void WarnOnce(const std::string& text) {
    // The set is shared by all animators and lasts as long as the process, so equal text from two
    // objects is logged once.
    static std::set<std::string> said;
    if (said.insert(text).second) Log::Warning(text);
}

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

} // namespace

// The copy shares the controller data and takes over the parameter values, but BuildRuntime gives
// it layers and hook objects of its own; play positions are not copied.
Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), speed(other.speed), ctrl_(other.ctrl_),
      params_(other.params_) {
    BuildRuntime();
    // A trigger pending on the source must not fire a transition in the copy as well. params_ runs
    // parallel to the controller's parameter list, so one index serves both.
    for (size_t i = 0; ctrl_ && i < params_.size(); ++i)
        if (ctrl_->Parameters()[i].type == AnimatorParameterType::Trigger) params_[i].b = false;
}

Animator::~Animator() = default;

void Animator::DeclareOperations(OpTable<Animator>& t) {
    t.Add("SetTrigger", &Animator::SetTrigger);
    t.Add("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("controller", controller);
    v("speed", speed, ranges::kFactor);
}

void Animator::Awake() {
    // Data that is already set, by copying or from code, is kept together with its parameter
    // values; the name is loaded only when there is none.
    if (!ctrl_ && !controller.empty()) SetController(controller);
}

void Animator::OnEnable() {
    // Makes the next ApplyPose search again, so a SkeletonRenderer added since the last search is
    // found.
    skeletonLooked_ = false;
    if (AnimationSystem* system = AnimationSystem::Find(gameObject().world())) system->Add(*this);
}

void Animator::OnDisable() {
    // Layers go back to having no state, so an animator that is enabled again starts in its
    // default states.
    ExitAll();
}

void Animator::OnDestroy() {
    // After OnDisable the layers are no longer marked as entered, so this second pass does not
    // repeat their exit hooks.
    ExitAll();
}

bool Animator::SetController(const std::string& name) {
    // Asking for the controller already in use neither restarts its states nor resets its
    // parameters.
    if (ctrl_ && ctrl_->Name() == name) return true;
    try {
        // A failed load throws before SetControllerData is called, so the current controller keeps
        // playing and the caller gets false.
        SetControllerData(AnimationLibrary::Instance().GetController(name));
        controller = name;
        return true;
    } catch (const DataError& e) {
        Log::Error(std::string("Animator on '") + (HasGameObject() ? gameObject().name : "") +
                   "': cannot load controller '" + name + "': " + e.what());
        return false;
    }
}

void Animator::SetControllerData(std::shared_ptr<const AnimatorController> data) {
    // Exit hooks run first, while ctrl_ and params_ still describe the states being left. A null
    // `data` is allowed and leaves the animator without layers or parameters.
    ExitAll();
    RetireLater(std::move(layers_));
    layers_.clear();
    ctrl_ = std::move(data);
    if (ctrl_) controller = ctrl_->Name();
    params_.assign(ctrl_ ? ctrl_->Parameters().size() : 0, ParamValue{});
    for (size_t i = 0; i < params_.size(); ++i) {
        const AnimatorParameter& p = ctrl_->Parameters()[i];
        params_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    BuildRuntime();
    // Tells any Step, EnterState or ExitAll still on the stack that its layer indices now refer to
    // another controller.
    ++epoch_;
    // Inside a callback the old layers must stay, since the running hook may belong to them; Step
    // frees them once it has finished.
    if (callDepth_ == 0) retired_.clear();
}

void Animator::RetireLater(std::vector<LayerRuntime>&& layers) {
    // Moving the vector hands over its buffer, so references to a LayerRuntime or its hooks held
    // further up the stack stay valid.
    if (!layers.empty()) retired_.push_back(std::move(layers));
}

void Animator::BuildRuntime() {
    layers_.clear();
    if (!ctrl_) return;
    for (const AnimatorLayer& layer : ctrl_->Layers()) {
        LayerRuntime rt;
        // Hooks and bindings are indexed by state. The bindings start empty and are filled by Bind
        // when a state is first posed.
        rt.hooks.resize(layer.states.size());
        rt.bindings.resize(layer.states.size());
        for (size_t s = 0; s < layer.states.size(); ++s)
            for (const auto& proto : layer.states[s].hooks)
                rt.hooks[s].push_back(StateHookRegistry::Instance().Clone(*proto));
        layers_.push_back(std::move(rt));
    }
}

// ------------------------------------------------------------------------------------------- parameters

int Animator::ParamIndex(const std::string& name, AnimatorParameterType type, const char* what) const {
    // Returns -1 after a warning when there is no controller, the name is unknown or the type
    // differs; setters then do nothing and getters return 0 or false.
    if (!ctrl_) {
        WarnOnce(std::string("Animator: ") + what + "('" + name + "') without a controller");
        return -1;
    }
    const int i = ctrl_->FindParameter(name);
    if (i < 0) {
        WarnOnce("Animator: controller '" + ctrl_->Name() + "' has no parameter '" + name + "'");
        return -1;
    }
    if (ctrl_->Parameters()[i].type != type) {
        WarnOnce(std::string("Animator: ") + what + "('" + name + "'): the parameter of controller '" +
                 ctrl_->Name() + "' is a " + TypeName(ctrl_->Parameters()[i].type));
        return -1;
    }
    return i;
}

void Animator::SetFloat(const std::string& name, float value) {
    int i = ParamIndex(name, AnimatorParameterType::Float, "SetFloat");
    if (i >= 0) params_[i].f = value;
}

void Animator::SetInteger(const std::string& name, int value) {
    int i = ParamIndex(name, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0) params_[i].i = value;
}

void Animator::SetBool(const std::string& name, bool value) {
    int i = ParamIndex(name, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0) params_[i].b = value;
}

// A trigger is a flag, not a count: setting it twice before a step fires once. It stays set until
// a transition uses it, ResetTrigger clears it or ExitAll runs.
void Animator::SetTrigger(const std::string& name) {
    int i = ParamIndex(name, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0) params_[i].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    int i = ParamIndex(name, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) params_[i].b = false;
}

float Animator::GetFloat(const std::string& name) const {
    int i = ParamIndex(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? params_[i].f : 0.f;
}

int Animator::GetInteger(const std::string& name) const {
    int i = ParamIndex(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? params_[i].i : 0;
}

bool Animator::GetBool(const std::string& name) const {
    int i = ParamIndex(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && params_[i].b;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    int i = ParamIndex(name, AnimatorParameterType::Trigger, "IsTriggerSet");
    return i >= 0 && params_[i].b;
}

// ------------------------------------------------------------------------------------------- states

float Animator::StateSpeed(const AnimatorState& s) const {
    // A negative speedParameter means none, which counts as factor 1. State speed 2 with a
    // parameter at 0.5 gives 1. The animator's own `speed` is not included here; Step applies it
    // to the frame time.
    return s.speed * (s.speedParameter >= 0 ? params_[s.speedParameter].f : 1.f);
}

AnimatorStateInfo Animator::Info(int li) const {
    AnimatorStateInfo info;
    FillInfo(li, info);
    return info;
}

const AnimatorStateInfo& Animator::FillInfo(int li, AnimatorStateInfo& info) const {
    if (!ctrl_ || li < 0 || li >= static_cast<int>(layers_.size())) {
        info = AnimatorStateInfo{};
        return info;
    }
    const LayerRuntime& L = layers_[li];
    const AnimatorLayer& layer = ctrl_->Layers()[li];
    // Before the first step a layer has no state yet; the default state at time 0 is reported, as
    // that is where StepLayer will begin.
    const int s = L.state >= 0 ? L.state : layer.defaultState;
    const double time = L.state >= 0 ? L.time : 0;
    const AnimatorState& st = layer.states[s];
    const float len = st.clip->Length();
    info.name = st.name;
    info.clip = st.clip->Name();
    // Play time is not wrapped, so whole loops count: 2.0 s into a 0.8 s clip gives 2.5.
    info.normalizedTime = static_cast<float>(time / len);
    info.speed = StateSpeed(st);
    // Time one pass takes at this speed: a 0.8 s clip at speed 2 lasts 0.4 s. At speed 0 the plain
    // clip length is used to avoid dividing by zero.
    info.length = info.speed != 0 ? len / std::fabs(info.speed) : len;
    info.loop = st.clip->Loop();
    info.valid = true;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return Info(layer);
}

bool Animator::HasState(int layer, const std::string& state) const {
    return ctrl_ && ctrl_->FindState(layer, state) >= 0;
}

float Animator::ClipLength(const std::string& clip) const {
    const AnimationClip* c = ctrl_ ? ctrl_->FindClip(clip) : nullptr;
    if (!c) {
        WarnOnce("Animator: controller '" + (ctrl_ ? ctrl_->Name() : std::string()) + "' has no clip '" +
                 clip + "'");
        return 0;
    }
    return c->Length();
}

// Lists the controller's clips whether or not a state is playing them. The pointers are not
// owning, so they must not be kept beyond the controller data.
std::vector<const AnimationClip*> Animator::CurrentClips() const {
    std::vector<const AnimationClip*> out;
    if (ctrl_)
        for (auto& c : ctrl_->Clips())
            out.push_back(c.get());
    return out;
}

const AnimationClip* Animator::CurrentClip(int layer) const {
    if (!ctrl_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
    const AnimatorLayer& l = ctrl_->Layers()[layer];
    const int s = layers_[layer].state >= 0 ? layers_[layer].state : l.defaultState;
    return l.states[s].clip.get();
}

void Animator::EnterState(int li) {
    LayerRuntime& L = layers_[li];
    // Set before the hooks run, so that a hook that calls Play finds an entered state and its exit
    // hooks run.
    L.entered = true;
    const AnimatorStateInfo& info = FillInfo(li, L.enterInfo);
    const unsigned serial = L.serial, epoch = epoch_;
    auto& hooks = L.hooks[L.state];
    // While this is above 0, SetControllerData does not free replaced layers, which keeps `hooks`
    // and `L` alive through the loop.
    ++callDepth_;
    for (size_t i = 0; i < hooks.size(); ++i) {
        hooks[i]->OnStateEnter(*this, info);
        // The remaining hooks are skipped, as they belong to a state that is no longer current.
        // The epoch is compared first because it covers a swap of the whole controller.
        if (epoch_ != epoch || L.serial != serial || !L.entered) break; // the hook left the state
    }
    --callDepth_;
}

void Animator::ExitState(int li) {
    LayerRuntime& L = layers_[li];
    if (!L.entered) return;
    L.entered = false; // first: a hook that re-enters must not exit twice
    // Must be filled while L.state still names the state being left; callers change it only after
    // this method returns.
    const AnimatorStateInfo& info = FillInfo(li, L.exitInfo);
    auto& hooks = L.hooks[L.state];
    // Every hook gets its exit, even if one of them swaps the controller (the old runtime stays alive).
    ++callDepth_;
    for (size_t i = 0; i < hooks.size(); ++i)
        hooks[i]->OnStateExit(*this, info);
    --callDepth_;
}

void Animator::ExitAll() {
    const unsigned epoch = epoch_;
    for (size_t li = 0; li < layers_.size(); ++li) {
        ExitState(static_cast<int>(li));
        if (epoch_ != epoch) return; // a hook swapped the controller, which exited and reset everything
        LayerRuntime& L = layers_[li];
        // With state -1 the next StepLayer picks the default state. Raising the serial makes a
        // StepLayer or EnterState that is waiting for a callback stop.
        L.state = -1;
        L.time = 0;
        L.fresh = true;
        ++L.serial;
    }
    // Triggers set before the animator was switched off must not fire when it starts again. Other
    // parameters keep their values.
    for (size_t i = 0; ctrl_ && i < params_.size(); ++i)
        if (ctrl_->Parameters()[i].type == AnimatorParameterType::Trigger) params_[i].b = false;
}

void Animator::ChangeState(int li, int state, double time) {
    LayerRuntime& L = layers_[li];
    const unsigned epoch = epoch_, serial = L.serial;
    ExitState(li);
    // The hook's choice wins and this request is dropped. For example, with serial 4 noted, a Play
    // inside the hook raises it to 5, and the comparison fails.
    if (epoch_ != epoch || L.serial != serial) return; // an exit hook already moved elsewhere
    L.state = state;
    L.time = time;
    L.fresh = true;
    L.entered = false;
    ++L.serial;
    // While the animator is not running the state is only recorded; StepLayer sees that it is not
    // entered and runs the enter hooks on the first step.
    if (Running()) EnterState(li);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (!ctrl_ || layer < 0 || layer >= static_cast<int>(layers_.size())) {
        WarnOnce("Animator: Play('" + state + "') on layer " + std::to_string(layer) +
                 " without a controller or layer");
        return;
    }
    const int s = ctrl_->FindState(layer, state);
    if (s < 0) {
        WarnOnce("Animator: controller '" + ctrl_->Name() + "' has no state '" + state + "'");
        return;
    }
    // Holds the controller data until ChangeState returns, even if a hook swaps the controller.
    // Playing the current state restarts it, and normalizedTime 0.5 in a 0.8 s clip starts at 0.4
    // s.
    auto keep = ctrl_;
    ChangeState(layer, s,
                static_cast<double>(normalizedTime) * keep->Layers()[layer].states[s].clip->Length());
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold, so an empty list passes and leaves the decision to the exit time.
    // Triggers are only read here; StepLayer clears them once a transition is chosen, so a failed
    // check does not use them up.
    for (const AnimatorCondition& c : t.conditions) {
        const ParamValue& p = params_[c.parameter];
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::Greater:
            // The parameter type selects which stored number is compared. An int is compared with
            // the unrounded threshold, so 3 is greater than 2.5.
            ok = ctrl_->Parameters()[c.parameter].type == AnimatorParameterType::Int ? p.i > c.threshold
                                                                                     : p.f > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = ctrl_->Parameters()[c.parameter].type == AnimatorParameterType::Int ? p.i < c.threshold
                                                                                     : p.f < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // The threshold is a float and is rounded to the nearest whole number first: 2.6
            // matches the int 3.
            ok = p.i == static_cast<int>(std::lround(c.threshold));
            break;
        case AnimatorConditionMode::NotEquals:
            ok = p.i != static_cast<int>(std::lround(c.threshold));
            break;
        case AnimatorConditionMode::True:
        case AnimatorConditionMode::Trigger:
            ok = p.b;
            break;
        case AnimatorConditionMode::False:
            ok = !p.b;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// ------------------------------------------------------------------------------------------- stepping

void Animator::Step(float dt, bool rigPose) {
    if (!ctrl_ || !Running()) return;
    auto keep = ctrl_; // the data outlives this step even if a callback swaps the controller
    const unsigned epoch = epoch_;
    const float scaled = dt * speed;
    for (size_t li = 0; li < layers_.size(); ++li) {
        StepLayer(static_cast<int>(li), scaled);
        // After a swap layers_ belongs to another controller, so the loop must not go on with it.
        // Parameters are shared between layers: a trigger used by layer 0 is already clear when
        // layer 1 is checked.
        if (epoch_ != epoch || !Running()) break;
    }
    // Posing waits until all layers have moved, so a state entered in this step is shown in the
    // same frame.
    if (epoch_ == epoch && Running()) ApplyPose(rigPose);
    if (callDepth_ == 0) retired_.clear();
}

bool Animator::StepLayer(int li, float dt) {
    LayerRuntime& L = layers_[li];
    const AnimatorLayer& layer = ctrl_->Layers()[li];
    const unsigned epoch = epoch_;
    // Checked after each callback. False means the controller was swapped, the layer changed state
    // or the animator stopped running, and the rest of this layer's step no longer applies.
    auto stillIn = [&](unsigned serial) { return epoch_ == epoch && L.serial == serial && Running(); };

    if (L.state < 0) {
        L.state = layer.defaultState;
        L.time = 0;
        L.fresh = true;
        ++L.serial;
    }
    // Reached on the first step and after a Play made while not running. Enter hooks run before
    // any time passes in the state.
    if (!L.entered) {
        const unsigned s = L.serial;
        EnterState(li);
        if (!stillIn(s)) return false;
    }
    const unsigned serial = L.serial;
    const AnimatorState& st = layer.states[L.state];
    const AnimationClip& clip = *st.clip;

    // Advance (speeds below 0 hold the state where it is).
    const double prev = L.time;
    const double advance = static_cast<double>(dt) * StateSpeed(st);
    if (advance > 0) L.time += advance;
    // Marks the first step of a state. The event interval normally leaves out its start, so
    // without this flag an event at time 0 would be missed.
    const bool fresh = L.fresh;
    L.fresh = false;

    // Clip events crossed by this step.
    if (L.time > prev || fresh) {
        eventScratch_.clear();
        clip.EventsBetween(prev, L.time, fresh, eventScratch_);
        if (!eventScratch_.empty()) {
            // The list is walked from a local, so a nested use of eventScratch_ cannot change it.
            // Swapping it back afterwards keeps its capacity for the next step.
            std::vector<const ClipEvent*> events;
            events.swap(eventScratch_);
            for (const ClipEvent* e : events) {
                ++callDepth_;
                const bool handled = gameObject().SendOperation(e->function, e->arg);
                --callDepth_;
                if (!handled && clip.FirstMissingReceiver(e->function))
                    Log::Warning("Animation event '" + e->function + "' of clip '" + clip.Name() + "' on '" +
                                 gameObject().name + "': no component has this operation");
                // A callback that leaves the state also drops the events still waiting in the
                // list.
                if (!stillIn(serial)) return false;
            }
            events.clear();
            eventScratch_.swap(events);
        }
    }

    // Hooks' update.
    {
        auto& hooks = L.hooks[L.state];
        if (!hooks.empty()) {
            // Filled after the time has advanced, so hooks see the new play time.
            const AnimatorStateInfo& info = FillInfo(li, L.updateInfo);
            ++callDepth_;
            for (size_t i = 0; i < hooks.size(); ++i) {
                hooks[i]->OnStateUpdate(*this, info);
                if (!stillIn(serial)) break;
            }
            --callDepth_;
            if (!stillIn(serial)) return false;
        }
    }

    // Transitions: Any State first, then the state's own.
    const double len = clip.Length();
    // Both are counted in clip lengths and go on past 1 for later loops.
    const double prevN = prev / len, curN = L.time / len;
    auto exitReached = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return true;
        if (clip.Loop() && t.exitTime < 1) {
            // Checked once per loop, when the play time passes the exit point of that loop.
            const double a = prevN - t.exitTime, b = curN - t.exitTime;
            // With exitTime 0.75, a step from 1.7 to 1.8 gives a = 0.95 and b = 1.05; the floors 0
            // and 1 differ, so the exit point was passed. The next step stays at floor 1 until
            // 2.75. The second test covers a state that starts exactly on its exit point, where
            // the floors may be equal.
            return std::floor(b) > std::floor(a) || (fresh && a == 0);
        }
        // Here the point stays reached once passed, so conditions that become true later can still
        // fire the transition.
        return curN >= t.exitTime;
    };
    const AnimatorTransition* chosen = nullptr;
    for (int ti : layer.anyStateTransitions) {
        const AnimatorTransition& t = layer.transitions[ti];
        // Without this test an Any State transition whose conditions stay true would restart its
        // own target on every step.
        if (t.to == L.state && !t.canTransitionToSelf) continue;
        // The first match in list order wins, so the order of transitions sets their priority.
        if (exitReached(t) && ConditionsHold(t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen)
        for (int ti : st.transitions) {
            const AnimatorTransition& t = layer.transitions[ti];
            if (exitReached(t) && ConditionsHold(t)) {
                chosen = &t;
                break;
            }
        }
    if (chosen) {
        // Cleared before ChangeState, so a trigger that an exit or enter hook sets again is kept
        // for a later transition.
        for (const AnimatorCondition& c : chosen->conditions)
            if (c.mode == AnimatorConditionMode::Trigger) params_[c.parameter].b = false;
        // The new state begins at 0; time left over from this step is not carried into it.
        ChangeState(li, chosen->to, 0);
        if (epoch_ != epoch || !Running()) return false;
    }
    return true;
}

void Animator::Bind(int li, int state) {
    LayerRuntime& L = layers_[li];
    const AnimatorState& st = ctrl_->Layers()[li].states[state];
    const AnimationClip& clip = *st.clip;
    const Skeleton* sk = skeleton_ ? skeleton_->Data() : nullptr;
    auto& bindings = L.bindings[state];
    // One binding per track, in track order. Names are resolved here once so that ApplyPose does
    // not search for them every frame.
    bindings.assign(clip.Tracks().size(), Binding{});
    for (size_t i = 0; i < clip.Tracks().size(); ++i) {
        const ClipTrack& t = clip.Tracks()[i];
        Binding& b = bindings[i];
        b.resolved = true;
        if (t.IsBone() || t.IsSlot()) {
            // Index -1, for an unknown name or no skeleton, makes ApplyPose skip the track.
            b.index = !sk ? -1 : t.IsBone() ? sk->FindBone(t.target) : sk->FindSlot(t.target);
            // The prefix keeps a bone, a slot and an event function of the same name from
            // silencing each other's warning.
            if (b.index < 0 && clip.FirstMissingReceiver((t.IsBone() ? "bone:" : "slot:") + t.target))
                Log::Warning(
                    "Clip '" + clip.Name() + "' on '" + gameObject().name + "': no " +
                    (t.IsBone() ? "bone '" : "slot '") + t.target + "'" +
                    (sk ? " in skeleton '" + sk->Name() + "'" : " (the object has no SkeletonRenderer)"));
        } else {
            Transform* tr = t.target.empty() ? &transform() : transform().Find(t.target);
            // A path that is not found leaves the object empty, and it is not searched again while
            // these bindings last.
            if (tr) {
                b.object = &tr->gameObject();
            } else if (clip.FirstMissingReceiver("path:" + t.target)) {
                Log::Warning("Clip '" + clip.Name() + "' on '" + gameObject().name + "': no child '" +
                             t.target + "'");
            }
        }
    }
}

void Animator::ApplyPose(bool rigPose) {
    if (!skeleton_ && !skeletonLooked_) {
        skeleton_ = GetComponent<SkeletonRenderer>();
        skeletonLooked_ = true;
    }
    // With rig poses off this is null and bone and slot tracks are skipped, while object tracks
    // are still applied.
    SkeletonRenderer* sk = rigPose ? skeleton_.Get() : nullptr;
    const Skeleton* data = sk ? sk->Data() : nullptr;
    // Clips write only the bones and slots they have tracks for; without a reset the others would
    // keep values from an earlier state.
    if (sk) sk->ResetPose();
    const unsigned epoch = epoch_;
    // Layers are written in order without blending: if two of them rotate the same bone, the later
    // one's value stays.
    for (size_t li = 0; li < layers_.size(); ++li) {
        LayerRuntime& L = layers_[li];
        if (L.state < 0 || !L.entered) continue;
        // Bone and slot indices are valid for one skeleton only, so a change of skeleton drops the
        // bindings of all states in the layer.
        if (L.boundSkeleton != data) {
            for (auto& b : L.bindings)
                b.clear();
            L.boundSkeleton = data;
        }
        const AnimatorState& st = ctrl_->Layers()[li].states[L.state];
        const AnimationClip& clip = *st.clip;
        // A cleared list differs in size from the tracks and is bound now; a clip without tracks
        // has nothing to bind.
        if (L.bindings[L.state].size() != clip.Tracks().size()) Bind(static_cast<int>(li), L.state);
        const float t = clip.LocalTime(L.time);
        const auto& bindings = L.bindings[L.state];
        float v[4];
        for (size_t i = 0; i < clip.Tracks().size(); ++i) {
            const ClipTrack& track = clip.Tracks()[i];
            const Binding& b = bindings[i];
            if (track.IsBone()) {
                if (b.index < 0 || !sk) continue;
                clip.Sample(track, t, v);
                const SkeletonBone& setup = data->Bones()[b.index];
                SkeletonRenderer::BonePose& pose = sk->Bone(b.index);
                // Positions and rotation are offsets added to the setup pose, scales are factors:
                // setup x 2 with value 0.5 gives 2.5, setup scaleX 2 with value 0.5 gives 1.
                switch (track.property) {
                case ClipProperty::BoneX:
                    pose.x = setup.x + v[0];
                    break;
                case ClipProperty::BoneY:
                    pose.y = setup.y + v[0];
                    break;
                case ClipProperty::BoneRotation:
                    pose.rotation = setup.rotation + v[0];
                    break;
                case ClipProperty::BoneScaleX:
                    pose.scaleX = setup.scaleX * v[0];
                    break;
                default:
                    pose.scaleY = setup.scaleY * v[0];
                    break;
                }
                continue;
            }
            if (track.IsSlot()) {
                if (b.index < 0 || !sk) continue;
                SkeletonRenderer::SlotPose& slot = sk->Slot(b.index);
                if (track.property == ClipProperty::SlotAttachment) {
                    const std::string& name = clip.SampleText(track, t);
                    if (name.empty()) {
                        slot.current = nullptr;
                    } else if (const SkeletonAttachment* a =
                                   data->FindAttachment(sk->SkinIndex(), b.index, name)) {
                        slot.current = a;
                    } else if (clip.FirstMissingReceiver("attachment:" + name)) {
                        Log::Warning("Clip '" + clip.Name() + "': slot '" + track.target +
                                     "' has no attachment '" + name + "'");
                    }
                    continue;
                }
                clip.Sample(track, t, v);
                // A colour track sets alpha too, so when a clip has both kinds for one slot, the
                // later track decides the alpha.
                if (track.property == ClipProperty::SlotColor)
                    slot.color = {v[0], v[1], v[2], v[3]};
                else if (track.property == ClipProperty::SlotAlpha)
                    slot.color.a = v[0];
                else
                    slot.order = static_cast<int>(std::lround(v[0]));
                continue;
            }
            GameObject* obj = b.object.Get();
            // Empty when the path was not found or the object has been destroyed since binding.
            if (!obj) continue;
            clip.Sample(track, t, v);
            Transform& tr = obj->transform();
            switch (track.property) {
            case ClipProperty::LocalPosition:
            case ClipProperty::LocalScale: {
                // Starts from the current value so that z is kept when the track has only two
                // components.
                Vec3 p = track.property == ClipProperty::LocalPosition ? tr.localPosition() : tr.localScale();
                p.x = v[0];
                p.y = v[1];
                if (track.components == 3) p.z = v[2];
                if (track.property == ClipProperty::LocalPosition)
                    tr.SetLocalPosition(p);
                else
                    tr.SetLocalScale(p);
                break;
            }
            case ClipProperty::LocalEulerZ: {
                Vec3 e = tr.localEulerAngles();
                e.z = v[0];
                tr.SetLocalEulerAngles(e);
                break;
            }
            case ClipProperty::Active: {
                const bool on = v[0] >= 0.5f;
                // SetActive is called only on a change, not on every frame that the track holds
                // the same value.
                if (obj->activeSelf() != on) {
                    ++callDepth_;
                    obj->SetActive(on);
                    --callDepth_;
                    // Switching an object may run callbacks that swap the controller or stop this
                    // animator; `L` and `bindings` would then be out of date, so posing ends here.
                    if (epoch_ != epoch || !Running()) return; // switched itself (or its parent) off
                }
                break;
            }
            default: {
                bool taken = false;
                for (const auto& c : obj->Components()) {
                    auto* props = dynamic_cast<AnimatableProperties*>(c.get());
                    if (!props) continue;
                    // The call stands before `|| taken` on purpose: with the order reversed,
                    // components after the first taker would not be offered the value.
                    taken = (track.property == ClipProperty::NamedFloat
                                 ? props->SetAnimatedFloat(track.name, v[0])
                                 : props->SetAnimatedColor(track.name, Color{v[0], v[1], v[2], v[3]})) ||
                            taken;
                }
                if (!taken && clip.FirstMissingReceiver("property:" + track.target + ":" + track.name))
                    Log::Warning("Clip '" + clip.Name() + "': no component of '" + obj->name +
                                 "' takes the animated property '" + track.name + "'");
                break;
            }
            }
        }
    }
}

} // namespace tf
