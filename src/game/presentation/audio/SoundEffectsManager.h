#pragma once
// SoundEffectsManager: every sound effect of the game is played here. Each call creates a short-lived sound
// player from one of two templates, the interface one (a child of the main camera, heard the same everywhere)
// or the battlefield one (at a position), and destroys it once its clip has run its length in game time.
// Effects follow the world speed (pitch 1, 1.5 or 2) so they keep in step with the battle, except the death
// music of a falling base. They obey the player's sound-effects setting, except the one "constant" form.
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/rules/core/SoundCues.h"

namespace tf {
class GameObject;
}

namespace tf::game {

class SoundEffectsManager : public Singleton<SoundEffectsManager> {
    TF_COMPONENT(SoundEffectsManager, Singleton<SoundEffectsManager>)
public:
    using Clip = AudioClipRef;

    Ref<GameObject> worldSoundEffect; // template of a sound player for positioned battlefield sounds
    Ref<GameObject> UISoundEffect;    // template of a sound player for interface sounds

    void VisitFields(FieldVisitor& v) override;
    // Marks its object to survive scene loads.
    void Awake() override;

    // Replaces both templates (the match scene's developer settings hand theirs over).
    void SetSoundTemplates(GameObject* world, GameObject* ui);

    void PlayUISound(const Clip& clip);
    void PlayUISound(const Clip& clip, float volume);
    // Plays even when sound effects are off (the pause menu's own sound and music switches).
    void PlayUISound(const Clip& clip, float volume, bool isConstant);
    // One of `clips`, chosen uniformly at random; an empty list plays nothing.
    void PlayUISound(const std::vector<Clip>& clips);
    void PlayUISound(const std::vector<Clip>& clips, float volume);
    void PlayWorldSound(const Clip& clip, Vec3 position);
    void PlayWorldSound(const Clip& clip, Vec3 position, float volume);
    // The sound player's scene object, or null when nothing was played.
    GameObject* PlayAndReturnWorldSound(const Clip& clip, Vec3 position);
    // At normal pitch whatever the world speed.
    void PlayEndGameSound(const Clip& clip);

    // Plays a cue the rules raised (SoundCues), through the matching call above; fills `cue.player`.
    void PlayCue(SoundCues::Cue& cue);
    // Subscribes the sound effects to the rules' cues, once per process: each cue reaches Instance() (made on
    // first use, as a direct call would), and handed-over templates reach SetSoundTemplates.
    static void ListenToSoundCues();

    // Master output volume for the music setting: GlobalVariables::AudioListenerVolume while music is on,
    // AudioListenerVolumeNoMusic while it is off.
    static float MasterVolumeFor(bool playBackgroundMusic);
    static void ApplyMasterVolumeFor(bool playBackgroundMusic);

private:
    enum class Placement { Interface, Battlefield };
    struct Request {
        Placement placement = Placement::Interface;
        Vec3 position{};
        bool hasVolume = false;
        float volume = 1.0f;
        bool testsSetting = true;
        bool followsWorldSpeed = true;
    };
    GameObject* Play(const Clip& clip, const Request& request);
    const Clip* Pick(const std::vector<Clip>& clips);
};

} // namespace tf::game
