#pragma once
// Controller data: parameters, layers of states, transitions. Shared (read-only) by every Animator using it.
//
// File format (<name>.controller.json):
//   {"parameters": [{"name": "walking", "type": "bool", "default": false},
//                   {"name": "attack", "type": "trigger"}, {"name": "moveSpeed", "type": "float", "default":
//                   1}],
//    "layers": [{"name": "Base", "defaultState": "idle",
//                "states": [{"name": "walk", "clip": "walk", "speed": 1, "speedParameter": "moveSpeed",
//                            "hooks": [{"type": "SlingerAttackBehavior", "field": value, ...}]}],
//                "transitions": [{"from": "idle" | "Any State", "to": "walk",
//                                 "conditions": [{"parameter": "walking", "mode": "True"}],
//                                 "hasExitTime": false, "exitTime": 0.9, "duration": 0,
//                                 "canTransitionToSelf": false}]}]}
// Condition modes: float Greater/Less, int Equals/NotEquals/Greater/Less (with "threshold"), bool True/False
// (default True), trigger Trigger (default). A clip name without '/' is looked up next to the controller
// file.
//
// Transitions cut: the destination starts at once, there is no cross-fade. "duration" (seconds) is read and
// kept for the data's sake but ignored (treated as 0). Layer 0 is the one code reads; further layers run the
// same way and are applied after it (their tracks win).
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateHook.h"

namespace tf {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { Greater, Less, Equals, NotEquals, True, False, Trigger };

struct AnimatorCondition {
    int parameter = -1; // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState; // state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1; // normalized time; below 1 on a looping state it is checked on every loop
    float duration = 0; // seconds; ignored (transitions cut)
    bool canTransitionToSelf = false; // Any State only: may re-enter the current state
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    int speedParameter = -1;                             // float parameter multiplying the speed, or -1
    std::vector<std::shared_ptr<const StateHook>> hooks; // prototypes; each Animator copies them
    std::vector<int> transitions;                        // indices into the layer's transitions, in order
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyStateTransitions; // checked before the current state's own
};

class AnimatorController {
public:
    // Finds a clip by the name a state gives; null if there is no such clip (the controller then reports
    // the state's field). May throw DataError for a clip file that is broken.
    using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(const std::string& clipName)>;

    // Throws DataError naming `file` and the JSON path.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& doc, const std::string& file,
                                                        const std::string& name, const ClipLookup& clips);

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    int FindParameter(const std::string& name) const; // -1 if none
    const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    int FindState(int layer, const std::string& name) const; // -1 if none
    // Every clip the controller plays, once each, in first-use order.
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return clips_; }
    const AnimationClip* FindClip(const std::string& clipName) const;

private:
    std::string name_, file_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
};

} // namespace tf
