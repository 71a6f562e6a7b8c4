#pragma once
// The audio output: a Mixer behind a mutex, fed to SDL's audio device, or to nothing at all (the dummy device
// used headless, in tests and whenever SDL audio cannot be opened).
//
// Locking: SDL calls the mixer from its own audio thread. The device's mutex guards the mixer; every method
// below takes it for the length of one mixer call, and the SDL callback takes it for one Mix of a device
// buffer (about 20 ms of audio, well under a millisecond of work). Besides the game's singleton lock this and
// the feeder's wake-up lock (below) are the only locks in the engine; never call back into the game or take
// another lock while holding it (WithMixer's function included).
//
// Streamed clips (the music): Play opens a clip's decoder and decodes its first 0.68 s before it takes the
// lock. An SDL device then decodes on its own feeder thread, which wakes every few milliseconds, takes the
// mixer's lock only to list the playing streams and decodes outside it, so neither the frame nor the audio
// callback waits for a decoder. The dummy device decodes nothing (it mixes nothing).
#include "engine/audio/Mixer.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tf {

class AudioDevice {
public:
    struct Options {
        int sampleRate = AudioClip::kDefaultSampleRate;
        int maxVoices = Mixer::kDefaultMaxVoices;
        int bufferFrames = 1024; // SDL device buffer, in frames (a power of two)
    };

    // headless: the dummy device, SDL untouched. Otherwise SDL audio (float stereo at the mixer rate, SDL
    // converts to whatever the hardware wants); if SDL audio cannot start, a warning is logged and the dummy
    // device is used.
    static std::unique_ptr<AudioDevice> Open(bool headless, const Options& options);
    static std::unique_ptr<AudioDevice> Open(bool headless) { return Open(headless, Options{}); }
    ~AudioDevice(); // closes the SDL device (waiting for a running callback) before the mixer goes away
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsDummy() const { return sdlDevice_ == 0; }
    const std::string& DriverName() const { return driver_; } // "dummy" or SDL's driver ("pulseaudio", ...)
    int SampleRate() const { return mixer_.SampleRate(); }

    // Advances the dummy device by `seconds` of audio, mixing into a scratch buffer so one-shots end on time
    // and positions move as they would on a real device. Fractions of a frame carry over between calls. On an
    // SDL device the callback keeps time; Pump then only drops the clips of finished voices.
    void Pump(double seconds);

    // The Mixer's operations, each under the lock (see Mixer.h for their meaning).
    int Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params = {});
    void Stop(int id);
    void StopAll();
    bool IsPlaying(int id) const;
    void SetVolume(int id, float volume);
    void SetPitch(int id, float pitch);
    void SetMute(int id, bool mute);
    void SetLoop(int id, bool loop);
    void SetPan(int id, float pan);
    double Position(int id) const;
    void SetPosition(int id, double seconds);
    VoiceParams Params(int id) const;
    void SetMasterVolume(float volume);
    float MasterVolume() const;
    int ActiveVoices() const;

    // Runs `f(Mixer&)` under the lock, for several operations that must see one consistent state.
    template <class F> decltype(auto) WithMixer(F&& f) {
        std::lock_guard<std::mutex> lock(mutex_);
        return f(mixer_);
    }

private:
    AudioDevice(const Options& options);
    static void Callback(void* self, uint8_t* stream, int bytes);
    std::string OpenSdl(const Options& options); // empty on success, else SDL's error
    void StartFeeder();
    void StopFeeder();
    void FeedStreams(); // the feeder thread's loop

    mutable std::mutex mutex_;
    Mixer mixer_;
    uint32_t sdlDevice_ = 0; // SDL_AudioDeviceID; 0 = dummy
    std::string driver_ = "dummy";
    double pendingFrames_ = 0.0; // fraction of a frame owed by Pump

    std::thread feeder_;
    std::mutex feederMutex_; // guards stopFeeder_ for the wake-up
    std::condition_variable feederWake_;
    bool stopFeeder_ = false;
    std::vector<std::shared_ptr<AudioStream>> feeding_; // the feeder's list, reused
};

} // namespace tf
