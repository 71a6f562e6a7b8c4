#pragma once
// DisplayVersionNumber: its label shows the build's version (the project version CMake knows) and three
// spaces.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Label;
}

namespace tf::game {

class DisplayVersionNumber : public Component {
    TF_COMPONENT(DisplayVersionNumber, Component)
public:
    Ref<Label> label; // the label on the same object when unset

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
};

} // namespace tf::game
