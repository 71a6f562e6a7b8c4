#pragma once
// CannonSmoke: a marker component with no behaviour (scene data tags objects with it).
#include "engine/core/Component.h"

namespace tf::game {

class CannonSmoke : public Component {
    TF_COMPONENT(CannonSmoke, Component)
};

} // namespace tf::game
