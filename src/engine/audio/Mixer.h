#pragma once
// The software mixer: a bounded set of voices, each playing one shared clip with its own volume, pitch, pan,
// mute and loop flag, summed in float with headroom, scaled by the master volume and passed through a soft
// limiter.
//
// Threading: the Mixer itself takes no lock. AudioDevice owns one and holds its mutex around every call, both
// from the game thread and from SDL's audio callback; use the Mixer directly only where no audio thread runs
// (tests, offline rendering, the dummy device through AudioDevice).
//
// Streamed clips (SampleStorage::Stream, the music) play through an AudioStream per voice, which the voice
// reads from its ring. Who decodes: by default Mix itself, before mixing each streamed voice (tests, offline
// mixing: deterministic); a device with an audio thread turns that off (SetDecodesStreams(false)) and
// decodes on its own feeder thread (AudioDevice), and a voice that finds nothing decoded plays silence and
// keeps its clock.
//
// Real-time rules: Mix() never allocates, frees or logs (with SetDecodesStreams(false)). A one-shot that ends
// inside Mix() only marks its voice finished; the clip reference is dropped later on the calling side (Play
// reusing the slot, ReleaseFinished, Stop), so the last owner of a clip is never released on the audio
// thread.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/SoftLimiter.h"
#include "engine/audio/VoiceParams.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tf {

class Mixer {
public:
    static constexpr int kDefaultMaxVoices = 64;
    static constexpr int kInvalidVoice = -1; // returned by Play when nothing could be started

    // `maxVoices` is clamped to [1, 1024]. Voice slots are reserved up front and put to use as sounds
    // overlap.
    explicit Mixer(int sampleRate = AudioClip::kDefaultSampleRate, int maxVoices = kDefaultMaxVoices);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Starts `clip` and returns its voice id (positive, never reused while the mixer lives, up to 2^31
    // plays). When every slot is busy the oldest one-shot voice is stolen; when all busy voices loop, nothing
    // is stolen and kInvalidVoice is returned with a warning. A null clip also gives kInvalidVoice and a
    // warning; an empty clip gives a valid id that has already finished.
    int Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params = {});
    // Plays a streamed clip through a stream made for it beforehand (so the decoder is opened outside a
    // lock); `stream` must be of `clip`. Plays other clips as above, ignoring `stream`. A streamed clip
    // played without a stream gets one here; one whose bytes cannot be decoded gives kInvalidVoice and a
    // warning.
    int Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
             std::shared_ptr<AudioStream> stream);
    void Stop(int id); // unknown or finished ids are ignored
    void StopAll();
    bool IsPlaying(int id) const; // true from Play until the one-shot ends, Stop, or the voice is stolen

    // Setters on unknown or finished ids do nothing.
    void SetVolume(int id, float volume);
    void SetPitch(int id, float pitch);
    void SetMute(int id, bool mute);
    void SetLoop(int id, bool loop); // turning loop off lets the voice end at the clip's end
    void SetPan(int id, float pan);
    // Seconds into the clip (clip time, so a voice at pitch 2 advances 2 s per second); 0 for unknown ids.
    double Position(int id) const;
    void SetPosition(int id, double seconds); // clamped to the clip
    // The voice's current parameters, or the defaults for unknown ids.
    VoiceParams Params(int id) const;

    // Master gain applied to the summed voices before the limiter; >= 0 and may exceed 1.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return master_; }
    void SetLimiterKnee(float knee) { limiter_.SetKnee(knee); }
    float LimiterKnee() const { return limiter_.Knee(); }

    // Renders `frames` stereo frames (interleaved L R) and advances every voice. Output stays within [-1, 1].
    // Deterministic: the same calls give the same samples whatever the block sizes of Mix.
    void Mix(float* out, int frames);
    void Mix(int16_t* out, int frames);
    // Moves every voice on by `frames` output frames exactly as Mix would (positions, loops, one-shots that
    // end) without computing a sample: for a device nobody listens to. Gains jump to their targets.
    void Skip(int frames);

    // Drops the clip references held by finished voices. Cheap; the game side may call it once a frame.
    void ReleaseFinished();

    // Whether Mix decodes the streams of streamed voices itself (default true).
    void SetDecodesStreams(bool decodes) { decodesStreams_ = decodes; }
    // Appends the streams of the playing voices to `out` (for a feeder; no allocation within capacity).
    void CollectStreams(std::vector<std::shared_ptr<AudioStream>>& out) const;

    int SampleRate() const { return sampleRate_; }
    int MaxVoices() const { return maxVoices_; }
    int ActiveVoices() const; // voices currently playing (paused included)
    int VoiceSlots() const { return static_cast<int>(voices_.size()); } // slots put to use so far

private:
    struct Voice {
        int id = 0; // 0: slot free or finished
        std::shared_ptr<const AudioClip> clip;
        const float* data = nullptr;         // the clip's samples: float ...
        const int16_t* data16 = nullptr;     // ... or 16-bit (then data is null)
        std::shared_ptr<AudioStream> stream; // ... or decoded while it plays (both null)
        uint64_t spos = 0;                   // read position in stream frames, 32.32 (streamed voices)
        int frames = 0;
        int channels = 1;
        double rateRatio = 1.0; // clip frames per mixer frame at pitch 1
        uint64_t pos = 0;       // read position in clip frames, 32.32 fixed point
        VoiceParams params;
        uint64_t order = 0; // start sequence, for stealing the oldest
        float gainL = 0.0f; // gains applied last frame; ramp towards the target to avoid clicks
        float gainR = 0.0f;
    };

    Voice* Find(int id);
    const Voice* Find(int id) const;
    Voice* SlotForNewVoice();
    static void TargetGains(const VoiceParams& p, float& left, float& right);
    void MixVoice(Voice& v, float* out, int frames);
    void MixStream(Voice& v, float* out, int frames, uint64_t step, float targetL, float targetR);
    template <class SampleType>
    void MixSamples(Voice& v, const SampleType* d, float* out, int frames, uint64_t step, float targetL,
                    float targetR);
    static void Advance(Voice& v, uint64_t distance); // fixed-point clip frames

    static constexpr int kChunkFrames = 512; // int16 output goes through a float scratch of this size

    int sampleRate_;
    int maxVoices_;
    std::vector<Voice> voices_;
    std::vector<float> scratch_;
    int nextId_ = 1;
    uint64_t nextOrder_ = 1;
    float master_ = 1.0f;
    bool decodesStreams_ = true;
    SoftLimiter limiter_;
};

} // namespace tf
