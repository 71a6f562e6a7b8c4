/*
 * Finds actions by name for animation events and invokes each match in turn.
 */
#include "game/rules/units/AnimationActions.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AnimationActions)

void AnimationActions::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("events", events);
}

void AnimationActions::DeclareOperations(OpTable<AnimationActions>& t) {
    t.Add("InvokeAnimationAction", &AnimationActions::InvokeAnimationAction);
}

void AnimationActions::InvokeAnimationAction(const std::string& name) {
    for (size_t i = 0; i < events.size(); ++i) {
        // The empty-name test matters when the argument is empty too: otherwise unnamed entries
        // would match it.
        if (events[i].name.empty() || events[i].name != name) continue;
        events[i].Invoke();
    }
}

} // namespace tf::game
