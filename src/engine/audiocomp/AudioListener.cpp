/*
 * Holds the master volume and passes changes on to the running AudioSystems.
 */
#include "engine/audiocomp/AudioListener.h"

#include "engine/audiocomp/AudioSystem.h"

namespace tf {

TF_DEFINE_COMPONENT(AudioListener)

namespace {
float& MasterVolume() {
    static float volume = 1.0f;
    return volume;
}
} // namespace

float AudioListener::Volume() {
    return MasterVolume();
}

void AudioListener::SetVolume(float volume) {
    // A NaN fails this comparison and becomes 0 too.
    MasterVolume() = volume > 0.0f ? volume : 0.0f;
    AudioSystem::ApplyMasterVolume(MasterVolume());
}

} // namespace tf
