/*
 * Reads clip and isUI once in Awake, so both must be set by then. A 2.5 second clip lasts 3.5
 * seconds, or 5.5 for interface sounds; without an AudioSource only the grace time remains.
 */
#include "game/rules/units/AudioDestroy.h"

#include "engine/audiocomp/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AudioDestroy)

void AudioDestroy::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("isUI", isUI);
}

void AudioDestroy::Awake() {
    const AudioSource* source = GetComponent<AudioSource>();
    const float length = source ? static_cast<float>(source->clip.Length()) : 0.0f;
    World::Current()->Destroy(&gameObject(), length + (isUI ? kUISoundGrace : kWorldSoundGrace));
}

} // namespace tf::game
