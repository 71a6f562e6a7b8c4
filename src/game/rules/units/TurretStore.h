#pragma once
// TurretStore: a marker component with no behaviour (scene data tags objects with it).
#include "engine/core/Component.h"

namespace tf::game {

class TurretStore : public Component {
    TF_COMPONENT(TurretStore, Component)
};

} // namespace tf::game
