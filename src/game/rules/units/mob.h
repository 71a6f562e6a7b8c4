#pragma once
// mob: a marker component with no behaviour (scene data tags objects with it).
#include "engine/core/Component.h"

namespace tf::game {

class mob : public Component {
    TF_COMPONENT(mob, Component)
};

} // namespace tf::game
