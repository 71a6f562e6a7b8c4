#pragma once
// DontDestroyObject: its scene object survives scene changes.
#include "engine/core/Component.h"

namespace tf::game {

class DontDestroyObject : public Component {
    TF_COMPONENT(DontDestroyObject, Component)
public:
    void Awake() override;
};

} // namespace tf::game
