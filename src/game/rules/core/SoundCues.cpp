/*
 * Turns each sound request into a Cue and raises it through one process-wide event. The events are
 * function-local statics, so they are built on first use, whatever order other static objects
 * start in.
 */
#include "game/rules/core/SoundCues.h"

namespace tf::game {

Event<SoundCues::Cue&>& SoundCues::DidAskPlaySound() {
    static Event<Cue&> event;
    return event;
}

Event<GameObject*, GameObject*>& SoundCues::DidHandOverSoundTemplates() {
    static Event<GameObject*, GameObject*> event;
    return event;
}

// The cue is this call's own copy and listeners get it by reference, so the player returned is
// whatever a listener wrote into it.
GameObject* SoundCues::Raise(Cue cue) {
    DidAskPlaySound().Raise(cue);
    return cue.player;
}

void SoundCues::PlayUISound(const Clip& clip) {
    Raise(Cue{&clip});
}

void SoundCues::PlayUISound(const Clip& clip, float volume) {
    Cue c{&clip};
    c.hasVolume = true;
    c.volume = volume;
    Raise(c);
}

void SoundCues::PlayWorldSound(const Clip& clip, Vec3 position) {
    PlayAndReturnWorldSound(clip, position);
}

void SoundCues::PlayWorldSound(const Clip& clip, Vec3 position, float volume) {
    Cue c{&clip, Placement::Battlefield, position};
    c.hasVolume = true;
    c.volume = volume;
    Raise(c);
}

GameObject* SoundCues::PlayAndReturnWorldSound(const Clip& clip, Vec3 position) {
    return Raise(Cue{&clip, Placement::Battlefield, position});
}

void SoundCues::PlayEndGameSound(const Clip& clip) {
    Raise(Cue{&clip, Placement::EndGame});
}

} // namespace tf::game
