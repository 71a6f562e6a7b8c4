#pragma once
// SoundCues: the sounds the match rules ask for. A unit, a spell or a base never plays a sound itself; it
// raises a cue here (a clip, where it is heard, at what volume) and the audio layer, listening to
// DidAskPlaySound, plays it at once, in the order the cues were raised. Without a listener (a test of the
// rules alone) a cue is simply not heard.
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace tf {
class GameObject;
}

namespace tf::game {

class SoundCues {
public:
    using Clip = AudioClipRef;

    enum class Placement {
        Interface,   // heard the same everywhere
        Battlefield, // at `position`
        EndGame,     // interface, at normal pitch whatever the world speed (a falling base's music)
    };
    struct Cue {
        const Clip* clip = nullptr;
        Placement placement = Placement::Interface;
        Vec3 position{};
        bool hasVolume = false;
        float volume = 1.0f;
        bool isConstant = false; // heard even with sound effects off
        // Filled by the player of the cue: the sound's scene object, or null when none was made.
        GameObject* player = nullptr;
    };

    // The one notification of sound requests, for the whole process (the audio layer subscribes once).
    static Event<Cue&>& DidAskPlaySound();
    // Sound-player templates a scene hands over (the match scene's developer settings): world, interface.
    static Event<GameObject*, GameObject*>& DidHandOverSoundTemplates();

    static void PlayUISound(const Clip& clip);
    static void PlayUISound(const Clip& clip, float volume);
    static void PlayWorldSound(const Clip& clip, Vec3 position);
    static void PlayWorldSound(const Clip& clip, Vec3 position, float volume);
    // The sound player's scene object, or null when nothing was played (or nobody listens).
    static GameObject* PlayAndReturnWorldSound(const Clip& clip, Vec3 position);
    static void PlayEndGameSound(const Clip& clip);

private:
    static GameObject* Raise(Cue cue);
};

} // namespace tf::game
