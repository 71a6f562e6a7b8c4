#pragma once
// AnimationAction: one named entry of an AnimationActions list. Its event is parameterless; its listeners are
// set in the scene data (each an object and the operation sent to it) or added by code.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace tf {
class GameObject;
}

namespace tf::game {

struct AnimationActionListener {
    Ref<GameObject> target; // receives the operation
    std::string operation;  // sent by name (SendOperation)
    void VisitFields(FieldVisitor& v);
};

struct AnimationAction {
    std::string name;
    std::vector<AnimationActionListener> actionEvent; // the scene's listeners
    Event<> listeners;                                // code listeners

    void VisitFields(FieldVisitor& v);
    // Tells every listener, scene ones first.
    void Invoke();
};

} // namespace tf::game
