/*
 * Starts two SENightSky overlays from one PlayEffect call. Each gets its own delay through
 * SetupEffect and then times and fades itself, so neither waits for the other to finish.
 */
#include "game/presentation/scenery/MoonLaserEffect.h"

#include "game/presentation/scenery/SENightSky.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MoonLaserEffect)

void MoonLaserEffect::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("moonLights", moonLights);
    v("earthRelay", earthRelay);
    v("moonLightDelay", moonLightDelay, ranges::kSeconds);
    v("earthRelayDelay", earthRelayDelay, ranges::kSeconds);
    v("isPlaying", isPlaying);
}

void MoonLaserEffect::PlayEffect() {
    isPlaying = true;
    // An unset reference is skipped, so one light can play without the other.
    if (SENightSky* moon = moonLights.Get()) moon->SetupEffect(moonLightDelay);
    if (SENightSky* relay = earthRelay.Get()) relay->SetupEffect(earthRelayDelay);
}

} // namespace tf::game
