/*
 * Connects a World to an audio device. Each system registers with its World and in a process-wide
 * list, which Of searches to find a World's system and ApplyMasterVolume walks to reach every
 * device. EndOfFrame pumps the device.
 */
#include "engine/audiocomp/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "engine/audiocomp/AudioListener.h"

namespace tf {

namespace {
std::vector<AudioSystem*>& Systems() {
    static std::vector<AudioSystem*> systems;
    return systems;
}
} // namespace

AudioSystem::AudioSystem(World& world, bool headless) : AudioSystem(world, AudioDevice::Open(headless)) {}

AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioDevice> device)
    : world_(world), device_(std::move(device)) {
    // Volume changes reach only listed systems, so a new one must fetch the current value.
    device_->SetMasterVolume(AudioListener::Volume());
    world_.AddSystem(this);
    Systems().push_back(this);
}

AudioSystem::~AudioSystem() {
    world_.RemoveSystem(this);
    std::erase(Systems(), this);
    device_->StopAll();
}

AudioSystem* AudioSystem::Current() {
    World* w = World::Current();
    return w ? Of(*w) : nullptr;
}

AudioSystem* AudioSystem::Of(const World& world) {
    for (AudioSystem* s : Systems())
        if (&s->world_ == &world) return s;
    return nullptr;
}

void AudioSystem::EndOfFrame() {
    device_->Pump(world_.time().unscaledDeltaTime);
}

void AudioSystem::ApplyMasterVolume(float volume) {
    for (AudioSystem* s : Systems())
        s->device_->SetMasterVolume(volume);
}

} // namespace tf
