#pragma once
// MoonLaserEffect: the future age's sky effect. A light on the moon and a relay on the earth fade in one
// after the other, each after its own delay.
#include "engine/core/Ref.h"
#include "game/presentation/scenery/WorldSpellBackgroundEffect.h"

namespace tf::game {

class SENightSky;

class MoonLaserEffect : public WorldSpellBackgroundEffect {
    TF_COMPONENT(MoonLaserEffect, WorldSpellBackgroundEffect)
public:
    Ref<SENightSky> moonLights;
    Ref<SENightSky> earthRelay;
    float moonLightDelay = 0;  // seconds
    float earthRelayDelay = 0; // seconds
    bool isPlaying = false;

    void VisitFields(FieldVisitor& v) override;
    void PlayEffect() override;
};

} // namespace tf::game
