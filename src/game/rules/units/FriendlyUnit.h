#pragma once
// FriendlyUnit: a marker component with no behaviour (scene data tags objects with it).
#include "engine/core/Component.h"

namespace tf::game {

class FriendlyUnit : public Component {
    TF_COMPONENT(FriendlyUnit, Component)
};

} // namespace tf::game
