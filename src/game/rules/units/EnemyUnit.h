#pragma once
// EnemyUnit: a marker component with no behaviour (scene data tags objects with it).
#include "engine/core/Component.h"

namespace tf::game {

class EnemyUnit : public Component {
    TF_COMPONENT(EnemyUnit, Component)
};

} // namespace tf::game
