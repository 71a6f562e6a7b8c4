#pragma once
// Harness helper placed in the match scene only when a scenario asks for a world speed from the start: the
// match controller resets the speed when it starts, so the scenario's speed is applied after it, at this
// component's start (it is created after the match objects, so it starts after them), then it removes itself.
#include "engine/core/Component.h"

namespace tf::game {

class ScenarioWorldSpeed : public Component {
    TF_COMPONENT(ScenarioWorldSpeed, Component)
public:
    void Start() override;
};

} // namespace tf::game
