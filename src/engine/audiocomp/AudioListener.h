#pragma once
// AudioListener: the ears of the scene (a component of the camera) and the master output volume. The volume
// is process-wide and kept across scene loads: it scales everything every AudioSystem plays, may exceed 1.0
// (the mixer's limiter keeps the output in range) and is never below 0.
#include "engine/core/Component.h"

namespace tf {

class AudioListener : public Component {
    TF_COMPONENT(AudioListener, Component)
public:
    static float Volume();
    static void SetVolume(float volume); // negative reads as 0
};

} // namespace tf
