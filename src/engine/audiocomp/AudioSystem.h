#pragma once
// AudioSystem: the audio output of one World, hooked into the frame as a WorldSystem. It owns the
// AudioDevice (SDL audio, or the dummy device headless) that every AudioSource of the World plays through.
// At the end of every frame it advances the dummy device by the frame's unscaled time, so one-shots end and
// IsPlaying turns false on time headless just as on a real device, and drops the clips of finished voices.
//
// Whoever builds a World that should make sound creates one (the app, the harness, tests); sources in a
// World without one stay silent. The master volume (AudioListener) applies to every AudioSystem.
// Destroy the AudioSystem before its World (declare it after the World).
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace tf {

class AudioSystem final : public WorldSystem {
public:
    // headless: the dummy device.
    AudioSystem(World& world, bool headless);
    AudioSystem(World& world, std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The audio of World::Current(), or of a given World; null if it has none.
    static AudioSystem* Current();
    static AudioSystem* Of(const World& world);

    World& world() const { return world_; }
    AudioDevice& device() { return *device_; }

    void EndOfFrame() override;

    // Applies the master volume to every AudioSystem (called by AudioListener).
    static void ApplyMasterVolume(float volume);

private:
    World& world_;
    std::unique_ptr<AudioDevice> device_;
};

} // namespace tf
