#pragma once
// PyramidLaserLogic: a pyramid top's laser in a spell's background effect. StartUpLasers charges it: after
// `delay` seconds its beam grows upwards (local y scale) at sizeSpeed until maxY, fires for lifeTime seconds,
// then shrinks at a third of that speed until it is gone. The laser sound plays once per charge-up; starting
// again in the middle restarts the charge from the current scale.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"

namespace tf::game {

class PyramidLaserLogic : public Component {
    TF_COMPONENT(PyramidLaserLogic, Component)
public:
    enum class Status : int { Charging = 0, Uncharging = 1, Firing = 2, Idle = 3 };
    static constexpr float kLaserSoundVolume = 0.1f;

    float lifeTime = 0; // seconds of firing
    float elapsedTime = 0;
    float maxY = 0; // full local y scale of the beam
    float minY = 0; // the local y position at initialization
    float sizeSpeed = 0;
    float fadeSpeed = 0; // carried
    float delay = 0;     // seconds of charging before the beam grows
    AudioClipRef laserSound;
    float startingXScale = 0;
    bool playedSound = false;
    Status status = Status::Idle;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<PyramidLaserLogic>& t);

    void Start() override;
    void Update() override;
    void StartUpLasers();
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::PyramidLaserLogic::Status, {"Charging", 0}, {"Uncharging", 1}, {"Firing", 2},
              {"Idle", 3})
