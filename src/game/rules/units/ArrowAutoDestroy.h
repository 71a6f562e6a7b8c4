#pragma once
// ArrowAutoDestroy: a marker component with no behaviour (scene data tags objects with it).
#include "engine/core/Component.h"

namespace tf::game {

class ArrowAutoDestroy : public Component {
    TF_COMPONENT(ArrowAutoDestroy, Component)
};

} // namespace tf::game
