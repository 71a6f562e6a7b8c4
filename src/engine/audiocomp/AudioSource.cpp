/*
 * Plays a component's clip through the AudioDevice of its World and remembers the sounds by voice
 * id: voice_ for the main one, where 0 means none, and oneShots_ for the overlapping ones. The
 * AudioSystem is looked up anew for each action, which does nothing audible without one. The
 * setters store a field and let Apply push it to the sounding voice; a field written directly is
 * heard only after the next Apply or Play.
 */
#include "engine/audiocomp/AudioSource.h"

#include "engine/audiocomp/AudioSystem.h"
#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace tf {

TF_DEFINE_COMPONENT(AudioSource)

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), volume(other.volume), pitch(other.pitch), mute(other.mute),
      loop(other.loop), playOnAwake(other.playOnAwake) {}

void AudioSource::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("clip", clip);
    v("volume", volume, ranges::kShare);
    v("pitch", pitch);
    v("mute", mute);
    v("loop", loop);
    v("playOnAwake", playOnAwake);
}

void AudioSource::DeclareOperations(OpTable<AudioSource>& t) {
    t.Add("Play", &AudioSource::Play);
    t.Add("Stop", &AudioSource::Stop);
    t.Add("SetVolume", &AudioSource::SetVolume);
    t.Add("SetPitch", &AudioSource::SetPitch);
    t.Add("SetMute", &AudioSource::SetMute);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

// Enabling the source again does not resume the sound, since playOnAwake is read in Awake alone.
void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

// A source not yet attached to an object falls back to the current World.
AudioSystem* AudioSource::System() const {
    World* w = HasGameObject() ? world() : World::Current();
    return w ? AudioSystem::Of(*w) : nullptr;
}

static VoiceParams ParamsOf(float volume, float pitch, bool mute, bool loop) {
    VoiceParams p;
    p.volume = volume;
    p.pitch = pitch;
    p.mute = mute;
    p.loop = loop;
    return p;
}

void AudioSource::Play() {
    AudioSystem* sys = System();
    if (!sys) return;
    if (voice_) sys->device().Stop(voice_);
    // Cleared before the clip test, so Play without a clip ends the old sound and leaves no stale
    // id behind.
    voice_ = 0;
    if (!clip) return;
    const int id = sys->device().Play(clip.clip, ParamsOf(volume, pitch, mute, loop));
    // An id of 0 or less counts as not started; a result of -1 is stored as 0.
    voice_ = id > 0 ? id : 0;
}

void AudioSource::Stop() {
    AudioSystem* sys = System();
    if (sys) {
        if (voice_) sys->device().Stop(voice_);
        for (int id : oneShots_)
            sys->device().Stop(id);
    }
    // The ids are dropped even without a device, because the AudioSystem is destroyed before its
    // World and OnDestroy may come later.
    voice_ = 0;
    oneShots_.clear();
}

// voice_ stays set after a clip runs out, so the device has to be asked.
bool AudioSource::IsPlaying() const {
    AudioSystem* sys = System();
    return sys && voice_ && sys->device().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShotClip, float volumeScale) {
    AudioSystem* sys = System();
    if (!sys || !oneShotClip) return;
    // Finished ids are removed here, or the list would grow with every shot until Stop.
    std::erase_if(oneShots_, [&](int id) { return !sys->device().IsPlaying(id); });
    // The gain is fixed at the start: volume 0.5 with scale 0.5 plays at 0.25, and Apply never
    // reaches one-shots.
    const int id = sys->device().Play(oneShotClip.clip, ParamsOf(volume * volumeScale, pitch, mute, false));
    if (id > 0) oneShots_.push_back(id);
}

void AudioSource::Apply() {
    AudioSystem* sys = System();
    if (!sys || !voice_) return;
    sys->device().WithMixer([&](Mixer& m) {
        m.SetVolume(voice_, volume);
        m.SetPitch(voice_, pitch);
        m.SetMute(voice_, mute);
        m.SetLoop(voice_, loop);
    });
}

void AudioSource::SetVolume(float v) {
    volume = v;
    Apply();
}
void AudioSource::SetPitch(float p) {
    pitch = p;
    Apply();
}
void AudioSource::SetMute(bool m) {
    mute = m;
    Apply();
}
void AudioSource::SetLoop(bool l) {
    loop = l;
    Apply();
}

double AudioSource::Time() const {
    AudioSystem* sys = System();
    return sys && voice_ ? sys->device().Position(voice_) : 0.0;
}

GameObject* AudioSource::PlayClipAtPoint(const AudioClipRef& clip, Vec3 position, float volume) {
    World* w = World::Current();
    if (!w || !clip) return nullptr;
    GameObject* holder = w->CreateObject("One shot audio");
    holder->transform().SetPosition(position);
    auto* source = holder->AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    // Play is called by hand because Awake already ran inside AddComponent, before the clip was
    // set.
    source->Play();
    // Pitch stays 1, so the sound lasts Length(). At pitch 0.5 a 2 second clip would need 4
    // seconds and be cut off at 2.
    w->Destroy(holder, static_cast<float>(clip.Length()));
    return holder;
}

} // namespace tf
