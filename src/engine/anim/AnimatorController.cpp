/*
 * Turns a controller's JSON document into the read-only tables an Animator runs on, replacing
 * names with indices and clip names with shared clip objects. FromJson makes one pass whose order
 * matters: parameters come first, then for each layer its states and after them its transitions,
 * since each step looks up names stored by the one before. A value that breaks the format goes to
 * the reader's Fail or FailText with its JSON path, and the exception ends the load, so a
 * half-built controller is not returned. The Find methods are linear searches by name, and
 * FindParameter already serves during loading.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/core/FieldRanges.h"

#include <algorithm>

#include "engine/anim/AnimDataReader.h"
#include "engine/anim/StateHookRegistry.h"
#include "engine/core/JsonFields.h"

namespace tf {

using nlohmann::json;

namespace {

// Reserved word for the "from" of a transition. States may not take this name, so it can't be
// confused with a real one.
const char* const kAnyStateName = "Any State";

// Has no return after the last line, so it relies on Fail throwing. The match is case-sensitive:
// "Float" is refused.
AnimatorParameterType ParseType(const AnimDataReader& r, const json& p, const std::string& path) {
    const std::string t = r.String(p, "type", path);
    if (t == "float") return AnimatorParameterType::Float;
    if (t == "int") return AnimatorParameterType::Int;
    if (t == "bool") return AnimatorParameterType::Bool;
    if (t == "trigger") return AnimatorParameterType::Trigger;
    r.Fail(path + "/type", "\"float\", \"int\", \"bool\" or \"trigger\"", p["type"]);
}

// Reads one condition. The parameter is resolved first because its declared type decides which
// modes are legal, whether the mode may be left out and whether a threshold belongs there. For a
// bool parameter "walking", {"parameter": "walking"} alone becomes mode True with threshold 0.
AnimatorCondition ParseCondition(const AnimDataReader& r, const json& c, const std::string& path,
                                 const AnimatorController& ctrl,
                                 const std::vector<AnimatorParameter>& params) {
    r.Object(c, path);
    r.OnlyKeys(c, path, {"parameter", "mode", "threshold"});
    AnimatorCondition cond;
    const std::string name = r.String(c, "parameter", path);
    cond.parameter = ctrl.FindParameter(name);
    // Must come before the type lookup below, which would otherwise index params with -1.
    if (cond.parameter < 0) r.Fail(path + "/parameter", "the name of a declared parameter", c["parameter"]);
    const AnimatorParameterType type = params[cond.parameter].type;
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    std::string mode;
    // Text for the error message, set together with the mode so that it names the modes of this
    // parameter's type.
    const char* allowed = "";
    switch (type) {
    case T::Float:
        mode = r.String(c, "mode", path);
        allowed = "\"Greater\" or \"Less\" (a float parameter)";
        break;
    case T::Int:
        mode = r.String(c, "mode", path);
        allowed = "\"Equals\", \"NotEquals\", \"Greater\" or \"Less\" (an int parameter)";
        break;
    case T::Bool:
        // Bool and trigger conditions have a default mode. The float and int cases above pass
        // none, as no comparison is an obvious choice for them.
        mode = r.String(c, "mode", path, "True");
        allowed = "\"True\" or \"False\" (a bool parameter)";
        break;
    case T::Trigger:
        mode = r.String(c, "mode", path, "Trigger");
        allowed = "\"Trigger\" (a trigger parameter)";
        break;
    }
    // A mode counts only when paired with a type that supports it. "Equals" on a float parameter
    // matches no line, so ok stays false and the error lists the float modes. A new mode needs a
    // line here and an entry in the allowed text of its type.
    bool ok = false;
    if (mode == "Greater" && (type == T::Float || type == T::Int)) cond.mode = M::Greater, ok = true;
    if (mode == "Less" && (type == T::Float || type == T::Int)) cond.mode = M::Less, ok = true;
    if (mode == "Equals" && type == T::Int) cond.mode = M::Equals, ok = true;
    if (mode == "NotEquals" && type == T::Int) cond.mode = M::NotEquals, ok = true;
    if (mode == "True" && type == T::Bool) cond.mode = M::True, ok = true;
    if (mode == "False" && type == T::Bool) cond.mode = M::False, ok = true;
    if (mode == "Trigger" && type == T::Trigger) cond.mode = M::Trigger, ok = true;
    // The key is checked first because operator[] on a const json object requires it to exist;
    // without it, the mode string itself is reported.
    if (!ok) r.Fail(path + "/mode", allowed, c.contains("mode") ? c["mode"] : json(mode));
    // A threshold is required for numbers and refused for bools and triggers, so a misplaced one
    // is reported instead of silently ignored.
    if (type == T::Float || type == T::Int) {
        if (!c.contains("threshold"))
            r.FailText(path + "/threshold", "a number", "nothing (the field is required)");
        cond.threshold = r.Number(c, "threshold", path, ranges::kArgument);
    } else if (c.contains("threshold")) {
        r.Fail(path + "/threshold", "no threshold (a bool or trigger condition)", c["threshold"]);
    }
    return cond;
}

} // namespace

// Returns the position that conditions and speedParameter store. During loading it sees just the
// parameters added so far, which is what the duplicate check relies on.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// An out-of-range layer, negative included, gives -1 just like an unknown name, so callers need a
// single check.
int AnimatorController::FindState(int layer, const std::string& name) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Works in two passes so that an exact name wins over a folder match. With clips "demo/walk" and
// "walk" in that order, "walk" finds the second; with "a/walk" and "b/walk" it finds the first one
// used. The pointer belongs to the controller and must not outlive it.
const AnimationClip* AnimatorController::FindClip(const std::string& clipName) const {
    for (auto& c : clips_)
        if (c->Name() == clipName) return c.get();
    // A clip named with a folder ("demo/walk") also answers to its last part.
    for (auto& c : clips_) {
        const std::string& n = c->Name();
        size_t slash = n.rfind('/');
        if (slash != std::string::npos && n.compare(slash + 1, std::string::npos, clipName) == 0)
            return c.get();
    }
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& doc, const std::string& file,
                                                                 const std::string& name,
                                                                 const ClipLookup& clips) {
    AnimDataReader r(file);
    r.Object(doc, "");
    // "comment" is accepted here but not read.
    r.OnlyKeys(doc, "", {"comment", "parameters", "layers"});
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->name_ = name;
    ctrl->file_ = file;

    if (const json* params = r.Array(doc, "parameters", "")) {
        for (size_t i = 0; i < params->size(); ++i) {
            const std::string p = "/parameters/" + std::to_string(i);
            const json& pj = r.Object((*params)[i], p);
            r.OnlyKeys(pj, p, {"name", "type", "default"});
            AnimatorParameter param;
            param.name = r.String(pj, "name", p);
            // Runs before the parameter is appended, so it can't match itself. Unique names keep
            // FindParameter unambiguous.
            if (ctrl->FindParameter(param.name) >= 0)
                r.Fail(p + "/name", "a parameter name not used before", pj["name"]);
            param.type = ParseType(r, pj, p);
            switch (param.type) {
            case AnimatorParameterType::Float:
                param.defaultFloat = r.Number(pj, "default", p, 0.f, ranges::kArgument);
                break;
            case AnimatorParameterType::Int:
                param.defaultInt = r.Int(pj, "default", p, 0, ranges::kArgument);
                break;
            case AnimatorParameterType::Bool:
                param.defaultBool = r.Bool(pj, "default", p, false);
                break;
            case AnimatorParameterType::Trigger:
                if (pj.contains("default"))
                    r.Fail(p + "/default", "no default (a trigger starts unset)", pj["default"]);
                break;
            }
            ctrl->parameters_.push_back(std::move(param));
        }
    }

    // The last argument makes the array mandatory, which is why the pointer is used without a null
    // check, unlike the optional "parameters" above.
    const json* layers = r.Array(doc, "layers", "", true);
    if (layers->empty()) r.Fail("/layers", "at least one layer", *layers);
    for (size_t li = 0; li < layers->size(); ++li) {
        const std::string lp = "/layers/" + std::to_string(li);
        const json& lj = r.Object((*layers)[li], lp);
        r.OnlyKeys(lj, lp, {"name", "defaultState", "states", "transitions"});
        AnimatorLayer layer;
        // Unnamed layers are called "Base", "Layer 1", "Layer 2" and so on, by position.
        layer.name = r.String(lj, "name", lp, li == 0 ? "Base" : "Layer " + std::to_string(li));
        const json* states = r.Array(lj, "states", lp, true);
        if (states->empty()) r.Fail(lp + "/states", "at least one state", *states);
        for (size_t si = 0; si < states->size(); ++si) {
            const std::string sp = lp + "/states/" + std::to_string(si);
            const json& sj = r.Object((*states)[si], sp);
            r.OnlyKeys(sj, sp, {"name", "clip", "speed", "speedParameter", "hooks"});
            AnimatorState state;
            state.name = r.String(sj, "name", sp);
            if (state.name == kAnyStateName)
                r.Fail(sp + "/name", "a name other than \"Any State\"", sj["name"]);
            for (auto& other : layer.states)
                if (other.name == state.name)
                    r.Fail(sp + "/name", "a state name not used before in the layer", sj["name"]);
            const std::string clipName = r.String(sj, "clip", sp);
            state.clip = clips(clipName);
            if (!state.clip) r.Fail(sp + "/clip", "the name of a clip file", sj["clip"]);
            state.speed = r.Number(sj, "speed", sp, 1.f, ranges::kSignedFactor);
            if (sj.contains("speedParameter")) {
                state.speedParameter = ctrl->FindParameter(r.String(sj, "speedParameter", sp));
                // The index test has to come first: it keeps -1 from reaching parameters_ when the
                // name is unknown.
                if (state.speedParameter < 0 ||
                    ctrl->parameters_[state.speedParameter].type != AnimatorParameterType::Float)
                    r.Fail(sp + "/speedParameter", "the name of a float parameter", sj["speedParameter"]);
            }
            if (const json* hooks = r.Array(sj, "hooks", sp)) {
                for (size_t hi = 0; hi < hooks->size(); ++hi) {
                    const std::string hp = sp + "/hooks/" + std::to_string(hi);
                    const json& hj = r.Object((*hooks)[hi], hp);
                    const std::string type = r.String(hj, "type", hp);
                    std::unique_ptr<StateHook> hook = StateHookRegistry::Instance().Create(type);
                    if (!hook)
                        r.Fail(hp + "/type",
                               "a registered state hook (" + StateHookRegistry::Instance().Names() + ")",
                               hj["type"]);
                    // The hook's own fields sit in the same JSON object as "type", so VisitFields
                    // fills them straight from it. The key check must follow, once the fields have
                    // been read; "type" is exempt because it was read separately above.
                    JsonReader fields(hj, file, hp);
                    hook->VisitFields(fields);
                    fields.CheckAllKeysUsed({"type"});
                    state.hooks.push_back(std::shared_ptr<const StateHook>(std::move(hook)));
                }
            }
            // Compares clip pointers, not names: states sharing one clip object add it once, and
            // the list keeps first-use order.
            if (std::find(ctrl->clips_.begin(), ctrl->clips_.end(), state.clip) == ctrl->clips_.end())
                ctrl->clips_.push_back(state.clip);
            layer.states.push_back(std::move(state));
        }
        // Resolves a state name within this layer, so it can be called only after the states loop
        // has filled it. kAnyState is -1 and can't collide with a real index; only "from" allows
        // it, as a default state or a destination has to be a real state.
        auto stateIndex = [&](const json& obj, const char* key, const std::string& path, bool allowAny) {
            const std::string n = r.String(obj, key, path);
            if (allowAny && n == kAnyStateName) return AnimatorTransition::kAnyState;
            for (size_t i = 0; i < layer.states.size(); ++i)
                if (layer.states[i].name == n) return static_cast<int>(i);
            r.Fail(path + "/" + key,
                   allowAny ? "the name of a state of the layer or \"Any State\""
                            : "the name of a state of the layer",
                   obj[key]);
        };
        // Without the key the default stays 0, the first state listed.
        if (lj.contains("defaultState")) layer.defaultState = stateIndex(lj, "defaultState", lp, false);
        if (const json* transitions = r.Array(lj, "transitions", lp)) {
            for (size_t ti = 0; ti < transitions->size(); ++ti) {
                const std::string tp = lp + "/transitions/" + std::to_string(ti);
                const json& tj = r.Object((*transitions)[ti], tp);
                r.OnlyKeys(tj, tp,
                           {"from", "to", "conditions", "hasExitTime", "exitTime", "duration",
                            "canTransitionToSelf"});
                AnimatorTransition t;
                t.from = stateIndex(tj, "from", tp, true);
                t.to = stateIndex(tj, "to", tp, false);
                if (const json* conds = r.Array(tj, "conditions", tp))
                    for (size_t ci = 0; ci < conds->size(); ++ci)
                        t.conditions.push_back(ParseCondition(r, (*conds)[ci],
                                                              tp + "/conditions/" + std::to_string(ci), *ctrl,
                                                              ctrl->parameters_));
                t.hasExitTime = r.Bool(tj, "hasExitTime", tp, false);
                // The exit time is mandatory with hasExitTime and refused without it, so the two
                // keys can't contradict each other.
                if (t.hasExitTime) {
                    if (!tj.contains("exitTime"))
                        r.FailText(tp + "/exitTime", "a normalized exit time",
                                   "nothing (hasExitTime is true)");
                    t.exitTime = r.Number(tj, "exitTime", tp, ranges::kFactor);
                    if (t.exitTime < 0)
                        r.Fail(tp + "/exitTime", "a normalized time of 0 or more", tj["exitTime"]);
                } else if (tj.contains("exitTime")) {
                    r.Fail(tp + "/exitTime", "no exit time unless \"hasExitTime\" is true", tj["exitTime"]);
                }
                // Empty conditions are fine together with an exit time; then the play time alone
                // decides.
                if (!t.hasExitTime && t.conditions.empty())
                    r.FailText(tp,
                               "at least one condition or an exit time (this transition would always fire)",
                               "neither");
                t.duration = r.Number(tj, "duration", tp, 0.f, ranges::kSeconds);
                if (t.duration < 0)
                    r.Fail(tp + "/duration", "a duration of 0 or more seconds", tj["duration"]);
                t.canTransitionToSelf = r.Bool(tj, "canTransitionToSelf", tp, false);
                // Taken before the push_back, so it is the position this transition will get. The
                // lists hold indices, which stay valid when the vector grows, and keep file order,
                // which sets priority. For idle to walk, Any State to hit, idle to run, idle gets
                // {0, 2} and anyStateTransitions gets {1}.
                const int index = static_cast<int>(layer.transitions.size());
                if (t.from == AnimatorTransition::kAnyState)
                    layer.anyStateTransitions.push_back(index);
                else
                    layer.states[t.from].transitions.push_back(index);
                layer.transitions.push_back(std::move(t));
            }
        }
        ctrl->layers_.push_back(std::move(layer));
    }
    return ctrl;
}

} // namespace tf
