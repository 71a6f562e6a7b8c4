#pragma once
// AudioDestroy: removes a one-shot sound player once its clip has played: after the clip's length plus 3
// seconds for an interface sound, 1 second otherwise. Acts when its object is created.
#include "engine/core/Component.h"

namespace tf::game {

class AudioDestroy : public Component {
    TF_COMPONENT(AudioDestroy, Component)
public:
    static constexpr float kUISoundGrace = 3;
    static constexpr float kWorldSoundGrace = 1;

    bool isUI = false;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
};

} // namespace tf::game
