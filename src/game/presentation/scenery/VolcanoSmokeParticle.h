#pragma once
// VolcanoSmokeParticle: one puff of a volcano's smoke. It drifts sideways and up (speeds scaled by the
// camera's height), grows, darkens or brightens a little, sinks behind later puffs every
// sortingLayerChangeTime seconds, fades over the last fifth of its life and is removed after `lifetime`
// seconds.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace tf {
class SpriteRenderer;
}

namespace tf::game {

class VolcanoSmokeParticle : public Component {
    TF_COMPONENT(VolcanoSmokeParticle, Component)
public:
    enum class Side : int { Left = 0, Right = 1 };

    Ref<SpriteRenderer> ourRenderer;     // this object's own renderer when unset
    std::vector<std::string> leftSmoke;  // sprite names of puffs drifting left
    std::vector<std::string> rightSmoke; // sprite names of puffs drifting right
    Side side = Side::Left;
    float sideSpeed = 0;        // per second, times the camera's orthographic size once set up
    float upSpeed = 0;          // per second, likewise
    float scaleSpeed = 0;       // scale gained per second
    float colorSpeedChange = 0; // brightness lost per second
    float lifetime = 11;        // seconds
    float fadeStart = 0;        // seconds of life after which the puff fades
    float elapsedTime = 0;
    float sortingLayerChangeTime = 4; // seconds between steps back in the drawing order
    float elapsedSortingLayerChangeTime = 0;
    float frameColorChange = 0;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void Setup(Side newSide);
    // Setup, then ages the puff by `framesAhead` frames at once (a volcano already smoking at the start).
    void PreWarmSetup(Side newSide, int framesAhead);
    // `frames` frames of `frameTime` seconds each.
    void Change(float frameTime, int frames);
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::VolcanoSmokeParticle::Side, {"Left", 0}, {"Right", 1})
