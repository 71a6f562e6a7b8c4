#pragma once
// RandomStartRotation: turns its object to a random whole angle (0..359 degrees) about the view axis when it
// initializes.
#include "engine/core/Component.h"

namespace tf::game {

class RandomStartRotation : public Component {
    TF_COMPONENT(RandomStartRotation, Component)
public:
    void Start() override;
};

} // namespace tf::game
