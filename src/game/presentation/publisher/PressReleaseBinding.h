#pragma once
// PressReleaseBinding: calls its bindings when the pointer goes down on its object and when it comes up
// again (the tap-to-open box takes the press and the release, not the click).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBinding.h"

namespace tf::game {

class PressReleaseBinding : public Component, public PointerHandler {
    TF_COMPONENT(PressReleaseBinding, Component)
public:
    std::vector<UiBinding> onDown;
    std::vector<UiBinding> onUp;

    void VisitFields(FieldVisitor& v) override;
    void OnPointerDown(PointerData& data) override;
    void OnPointerUp(PointerData& data) override;
};

} // namespace tf::game
