/*
 * Runs an action by sending each scene listener its operation by name and then raising the code
 * event.
 */
#include "game/rules/units/AnimationAction.h"

#include "engine/core/GameObject.h"

namespace tf::game {

void AnimationActionListener::VisitFields(FieldVisitor& v) {
    v("target", target);
    v("operation", operation);
}

void AnimationAction::VisitFields(FieldVisitor& v) {
    v("name", name);
    v("actionEvent", actionEvent);
}

void AnimationAction::Invoke() {
    // A copy: a listener may change the list.
    const std::vector<AnimationActionListener> calls = actionEvent;
    // An entry whose target is empty is skipped; the listeners after it still run.
    for (const AnimationActionListener& call : calls)
        if (GameObject* target = call.target.Get()) target->SendOperation(call.operation);
    listeners();
}

} // namespace tf::game
