#pragma once
// AnimationActions: named actions an animation event can start by name ("InvokeAnimationAction" with the
// action's name as argument). Every entry of that name runs, in list order; entries without a name never run.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/rules/units/AnimationAction.h"

namespace tf::game {

class AnimationActions : public Component {
    TF_COMPONENT(AnimationActions, Component)
public:
    std::vector<AnimationAction> events;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<AnimationActions>& t);

    void InvokeAnimationAction(const std::string& name);
};

} // namespace tf::game
