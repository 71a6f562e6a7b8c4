#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>

namespace tf {
namespace {
constexpr int kPumpChunkFrames = 1024;
// How often the feeder tops the streams up: a ring holds 680 ms, an SDL buffer asks for about 21 ms.
constexpr auto kFeederPeriod = std::chrono::milliseconds(10);

// The kernel's list of sound cards; missing (no sound driver at all) or "--- no soundcards ---" means none.
bool AudioDeviceMachineHasSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    if (!cards) return false;
    const std::string text((std::istreambuf_iterator<char>(cards)), std::istreambuf_iterator<char>());
    return text.find("no soundcards") == std::string::npos &&
           text.find_first_not_of(" \n") != std::string::npos;
}

// Without a sound card, SDL's ALSA and sndio drivers open a device anyway, and their libraries print their
// failures on stderr before SDL reports one. Unless the player chose a driver (SDL_AUDIODRIVER), only the
// sound servers are tried then (they fail quietly, and one may play over the network); the game's own
// warning follows.
void AudioDeviceOnlySoundServersWithoutSoundCard() {
#ifdef __EMSCRIPTEN__
    // In the browser SDL's one driver is the page's audio context, and there is no kernel list to read.
    return;
#endif
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER) || AudioDeviceMachineHasSoundCard()) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string name = SDL_GetAudioDriver(i);
        if (name != "pulseaudio" && name != "pipewire") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    // An empty list would let SDL pick its default order again: name a driver that is always refused.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.empty() ? "none" : drivers.c_str());
}
} // namespace

AudioDevice::AudioDevice(const Options& options) : mixer_(options.sampleRate, options.maxVoices) {}

std::unique_ptr<AudioDevice> AudioDevice::Open(bool headless, const Options& options) {
    std::unique_ptr<AudioDevice> device(new AudioDevice(options));
    if (headless) return device;
    const std::string error = device->OpenSdl(options);
    if (!error.empty())
        Log::Warning("Audio: SDL audio could not be opened (" + error +
                     "); using the dummy device, nothing will be heard");
    return device;
}

std::string AudioDevice::OpenSdl(const Options& options) {
    AudioDeviceOnlySoundServersWithoutSoundCard();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    SDL_AudioSpec want{};
    want.freq = mixer_.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(std::clamp(options.bufferFrames, 64, 16384));
    want.callback = [](void* self, Uint8* stream, int bytes) { Callback(self, stream, bytes); };
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts our float stereo to the hardware's format and rate itself.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error.empty() ? "no audio device" : error;
    }
    sdlDevice_ = id;
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "sdl";
    Log::Info("Audio: SDL device open (" + driver_ + ", " + std::to_string(want.freq) + " Hz stereo)");
    StartFeeder();
    SDL_PauseAudioDevice(id, 0);
    return {};
}

AudioDevice::~AudioDevice() {
    StopFeeder();
    if (sdlDevice_ != 0) {
        SDL_CloseAudioDevice(sdlDevice_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::StartFeeder() {
#ifdef __EMSCRIPTEN__
    // The page has no threads: its audio callback runs on the main thread and the mixer decodes the streams
    // there, in small blocks, as a Mixer on its own does.
    return;
#endif
    {
        std::lock_guard<std::mutex> lock(mutex_);
        mixer_.SetDecodesStreams(false);
    }
    feeding_.reserve(static_cast<size_t>(mixer_.MaxVoices()));
    feeder_ = std::thread([this] { FeedStreams(); });
}

void AudioDevice::StopFeeder() {
    if (!feeder_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(feederMutex_);
        stopFeeder_ = true;
    }
    feederWake_.notify_all();
    feeder_.join();
}

void AudioDevice::FeedStreams() {
    std::unique_lock<std::mutex> wake(feederMutex_);
    while (!stopFeeder_) {
        wake.unlock();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            mixer_.CollectStreams(feeding_);
        }
        for (const std::shared_ptr<AudioStream>& stream : feeding_)
            stream->Fill();
        feeding_.clear(); // a stream whose voice has gone ends here, off the audio thread
        wake.lock();
        feederWake_.wait_for(wake, kFeederPeriod, [this] { return stopFeeder_; });
    }
}

void AudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    std::lock_guard<std::mutex> lock(device->mutex_);
    // A stereo float frame takes 8 bytes, so 4096 bytes are 512 frames.
    device->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioDevice::Pump(double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    // With a real device the callback moves time on. A NaN or infinity would stay in
    // pendingFrames_ for good.
    if (sdlDevice_ == 0 && seconds > 0.0 && std::isfinite(seconds)) {
        // Fractions carry over between calls: 0.001 s at 44100 Hz is 44.1 frames, so 44 are
        // skipped and 0.1 is kept.
        pendingFrames_ += seconds * mixer_.SampleRate();
        // The epsilon keeps sums like 7 x (1/7 s) from coming up a frame short through rounding.
        const double whole = std::floor(pendingFrames_ + 1e-6);
        // The epsilon can round the sum up, which would leave a tiny negative remainder.
        pendingFrames_ = std::max(0.0, pendingFrames_ - whole);
        // Nobody hears the dummy device: the voices' clocks move on without mixing a sample.
        for (long long left = static_cast<long long>(whole); left > 0;) {
            // 2500 frames are skipped as 1024, 1024 and 452.
            const int n = static_cast<int>(std::min<long long>(left, kPumpChunkFrames));
            mixer_.Skip(n);
            left -= n;
        }
    }
    mixer_.ReleaseFinished();
}

int AudioDevice::Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
    std::shared_ptr<AudioStream> stream;
    if (clip && clip->Storage() == SampleStorage::Stream && !clip->Empty()) {
        try {
            stream = std::make_shared<AudioStream>(clip); // opened and first filled outside the lock
        } catch (const std::exception& e) {
            Log::Warning(std::string("Audio: ") + e.what() + "; not played");
            return Mixer::kInvalidVoice;
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    return mixer_.Play(std::move(clip), params, std::move(stream));
}
void AudioDevice::Stop(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.Stop(id);
}
void AudioDevice::StopAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.StopAll();
}
bool AudioDevice::IsPlaying(int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mixer_.IsPlaying(id);
}
void AudioDevice::SetVolume(int id, float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.SetVolume(id, volume);
}
void AudioDevice::SetPitch(int id, float pitch) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.SetPitch(id, pitch);
}
void AudioDevice::SetMute(int id, bool mute) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.SetMute(id, mute);
}
void AudioDevice::SetLoop(int id, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.SetLoop(id, loop);
}
void AudioDevice::SetPan(int id, float pan) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.SetPan(id, pan);
}
double AudioDevice::Position(int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mixer_.Position(id);
}
void AudioDevice::SetPosition(int id, double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.SetPosition(id, seconds);
}
VoiceParams AudioDevice::Params(int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mixer_.Params(id);
}
void AudioDevice::SetMasterVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.SetMasterVolume(volume);
}
float AudioDevice::MasterVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mixer_.MasterVolume();
}
int AudioDevice::ActiveVoices() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mixer_.ActiveVoices();
}

} // namespace tf
