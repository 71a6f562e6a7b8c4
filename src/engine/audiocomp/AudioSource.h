#pragma once
// AudioSource: plays clips through the AudioSystem of its World. One main voice (Play/Stop/IsPlaying, with
// the source's clip, volume, pitch, mute and loop; changing them changes the playing voice) plus any number
// of fire-and-forget PlayOneShot voices. Disabling or destroying the source stops everything it plays.
// In a World without an AudioSystem nothing is heard and IsPlaying stays false.
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"

namespace tf {

class AudioSystem;

class AudioSource : public Component {
    TF_COMPONENT(AudioSource, Component)
public:
    AudioClipRef clip;        // what Play plays
    float volume = 1.0f;      // linear gain, 0 and up
    float pitch = 1.0f;       // playback rate: 1.5 plays half again as fast and higher
    bool mute = false;        // silent but still advancing
    bool loop = false;        // play until stopped
    bool playOnAwake = false; // start playing when created

    AudioSource() = default;
    AudioSource(const AudioSource& other); // a copy plays nothing yet
    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<AudioSource>& t);
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Play();
    void Stop(); // the main voice and every one-shot
    bool IsPlaying() const;
    // Plays `oneShotClip` once at volume × volumeScale, without touching the main voice.
    void PlayOneShot(const AudioClipRef& oneShotClip, float volumeScale = 1.0f);

    void SetClip(const AudioClipRef& newClip) { clip = newClip; }
    void SetVolume(float v);
    void SetPitch(float p);
    void SetMute(bool m);
    void SetLoop(bool l);
    // Seconds into the main voice's clip (0 when not playing).
    double Time() const;
    // The mixer voice of the main sound (0 when none was started).
    int Voice() const { return voice_; }

    // Creates an object at `position` holding a source that plays `clip` once, destroyed after the clip's
    // length in seconds of game time. Returns the object (null without a clip).
    static GameObject* PlayClipAtPoint(const AudioClipRef& clip, Vec3 position, float volume = 1.0f);

private:
    AudioSystem* System() const;
    void Apply(); // pushes volume, pitch, mute and loop to the main voice
    int voice_ = 0;
    std::vector<int> oneShots_;
};

} // namespace tf
