#pragma once
// VolcanoSmoke: a slowly turning smoke picture; each frame it turns by 1 degree about the axis from the world
// origin through its own local position.
#include "engine/core/Component.h"

namespace tf::game {

class VolcanoSmoke : public Component {
    TF_COMPONENT(VolcanoSmoke, Component)
public:
    void Update() override;
};

} // namespace tf::game
