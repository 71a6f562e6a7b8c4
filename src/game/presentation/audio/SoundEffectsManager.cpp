/*
 * Turns sound requests, whether direct calls or cues from the rules, into short-lived player
 * objects. The public methods mostly just fill a Request with placement, volume and exceptions,
 * and the private Play does the checks and the work. Cues come in through ListenToSoundCues and
 * are routed by PlayCue to the same public methods. Play needs the template for the requested
 * placement, so templates must be set before the first effect is due. The master volume functions
 * stand apart and act on the listener, not on single sounds.
 */
#include "game/presentation/audio/SoundEffectsManager.h"

#include "engine/audiocomp/AudioListener.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SoundEffectsManager)

void SoundEffectsManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("worldSoundEffect", worldSoundEffect);
    v("UISoundEffect", UISoundEffect);
}

void SoundEffectsManager::Awake() {
    // The manager outlives the match scene while the templates handed to it belong to that scene,
    // so Play looks them up on each call and copes with finding none.
    world()->DontDestroyOnLoad(&gameObject());
}

void SoundEffectsManager::SetSoundTemplates(GameObject* world, GameObject* ui) {
    worldSoundEffect = world;
    UISoundEffect = ui;
}

void SoundEffectsManager::PlayUISound(const Clip& clip) {
    Play(clip, Request{});
}

void SoundEffectsManager::PlayUISound(const Clip& clip, float volume) {
    Request r;
    r.hasVolume = true;
    r.volume = volume;
    Play(clip, r);
}

// The third parameter's value is not read: choosing this overload is what skips the settings test,
// so passing false plays the sound as well.
void SoundEffectsManager::PlayUISound(const Clip& clip, float volume, bool /*isConstant*/) {
    Request r;
    r.hasVolume = true;
    r.volume = volume;
    r.testsSetting = false;
    Play(clip, r);
}

// Returns a pointer, not a copy, so it must be used while the caller's list is alive and
// unchanged; both callers play it at once. Null stands for an empty list.
const SoundEffectsManager::Clip* SoundEffectsManager::Pick(const std::vector<Clip>& clips) {
    if (clips.empty()) return nullptr;
    // Which clip plays is only heard: a click in a menu must not move the match's numbers.
    return &CosmeticRandom::Current().Pick(clips);
}

void SoundEffectsManager::PlayUISound(const std::vector<Clip>& clips) {
    if (const Clip* clip = Pick(clips)) PlayUISound(*clip);
}

void SoundEffectsManager::PlayUISound(const std::vector<Clip>& clips, float volume) {
    if (const Clip* clip = Pick(clips)) PlayUISound(*clip, volume);
}

void SoundEffectsManager::PlayWorldSound(const Clip& clip, Vec3 position) {
    PlayAndReturnWorldSound(clip, position);
}

void SoundEffectsManager::PlayWorldSound(const Clip& clip, Vec3 position, float volume) {
    Request r;
    r.placement = Placement::Battlefield;
    r.position = position;
    r.hasVolume = true;
    r.volume = volume;
    Play(clip, r);
}

GameObject* SoundEffectsManager::PlayAndReturnWorldSound(const Clip& clip, Vec3 position) {
    Request r;
    r.placement = Placement::Battlefield;
    r.position = position;
    return Play(clip, r);
}

void SoundEffectsManager::PlayEndGameSound(const Clip& clip) {
    Request r;
    // Keeps the template's own pitch, as Play then leaves the pitch untouched.
    r.followsWorldSpeed = false;
    Play(clip, r);
}

// Shared end of all the play calls. Returns the new player object, or null when the setting, the
// clip or the template rules the sound out. The returned object is already due for destruction, so
// a caller that keeps it must expect it to vanish.
GameObject* SoundEffectsManager::Play(const Clip& clip, const Request& request) {
    if (request.testsSetting) {
        GameSettings* settings = GameSettings::Instance();
        // Missing settings count as sound effects off. This test comes before the clip test, so a
        // null clip is not logged while effects are off.
        if (!settings || !settings->playSoundEffects) return nullptr;
    }
    if (!clip) {
        Log::Error("Audio clip that was trying to be played was null");
        return nullptr;
    }
    const bool ui = request.placement == Placement::Interface;
    GameObject* original = ui ? UISoundEffect.Get() : worldSoundEffect.Get();
    if (!original) {
        // A content gap, not a failure: the match goes on without the sound. Said once per kind.
        static bool warnedUi = false, warnedWorld = false;
        // A reference, so that setting it below marks the flag of the right kind. The flags are
        // static and last for the whole process, not just one match.
        bool& warned = ui ? warnedUi : warnedWorld;
        if (!warned)
            Log::Warning(ui ? "SoundEffectsManager: no interface sound player template is set"
                            : "SoundEffectsManager: no battlefield sound player template is set");
        warned = true;
        return nullptr;
    }
    World& w = *world();
    GameObject* player = nullptr;
    if (ui) {
        // Without a main camera the player is created with no parent instead of being dropped.
        Camera* camera = Camera::Main(w);
        player =
            w.Instantiate(*original, std::nullopt, std::nullopt, camera ? &camera->transform() : nullptr);
    } else {
        player = w.Instantiate(*original, request.position, transform().rotation());
    }
    auto* source = player->GetComponentInChildren<AudioSource>(true);
    if (!source) {
        Log::Error("SoundEffectsManager: the sound player template '" + original->name +
                   "' has no AudioSource");
        // The copy already exists by now and would stay in the scene if it were not destroyed
        // here.
        w.Destroy(player);
        return nullptr;
    }
    // Pitch, clip and volume are set before Play so that the sound starts with them. Where the
    // request gives no pitch or volume, the template's own values stay.
    if (request.followsWorldSpeed) source->SetPitch(GlobalVariables::CurrentWorldSpeed());
    source->SetClip(clip);
    if (request.hasVolume) source->SetVolume(request.volume);
    source->Play();
    // The delay runs in game time, which matches the pitch: at world speed 2 a 2-second clip is
    // over after 1 real second, just as 2 game seconds have passed.
    w.Destroy(player, static_cast<float>(clip.Length()));
    return player;
}

void SoundEffectsManager::PlayCue(SoundCues::Cue& cue) {
    // A cue without a clip is dropped silently here, so it never reaches the error log in Play.
    if (!cue.clip) return;
    const Clip& clip = *cue.clip;
    switch (cue.placement) {
    case SoundCues::Placement::Interface:
        // Tested before hasVolume: a constant cue uses its volume field whether or not hasVolume
        // is set.
        if (cue.isConstant)
            PlayUISound(clip, cue.volume, true);
        else if (cue.hasVolume)
            PlayUISound(clip, cue.volume);
        else
            PlayUISound(clip);
        break;
    case SoundCues::Placement::Battlefield:
        // Only a battlefield cue without its own volume gets cue.player filled; the other branches
        // leave it as the raiser set it.
        if (cue.hasVolume)
            PlayWorldSound(clip, cue.position, cue.volume);
        else
            cue.player = PlayAndReturnWorldSound(clip, cue.position);
        break;
    case SoundCues::Placement::EndGame:
        PlayEndGameSound(clip);
        break;
    }
}

void SoundEffectsManager::ListenToSoundCues() {
    static bool listening = false;
    // A second subscription would play each cue twice.
    if (listening) return;
    listening = true;
    // Captures nothing and looks the manager up for each cue, so the subscription is not tied to
    // one manager object.
    SoundCues::DidAskPlaySound().Add([](SoundCues::Cue& cue) {
        if (SoundEffectsManager* sounds = Instance()) sounds->PlayCue(cue);
    });
    SoundCues::DidHandOverSoundTemplates().Add([](GameObject* world, GameObject* ui) {
        if (SoundEffectsManager* sounds = Instance()) sounds->SetSoundTemplates(world, ui);
    });
}

// Picks the base volume by the music setting, then scales it by the player's master volume share:
// a base of 0.8 with a share of 0.5 gives 0.4. During shutdown, or without settings, the base is
// returned unscaled.
float SoundEffectsManager::MasterVolumeFor(bool playBackgroundMusic) {
    const float base = playBackgroundMusic ? GlobalVariables::AudioListenerVolume
                                           : GlobalVariables::AudioListenerVolumeNoMusic;
    // The settings screen's master volume scales both.
    const GameSettings* settings = GameSettings::ApplicationIsQuitting() ? nullptr : GameSettings::Instance();
    return settings ? base * settings->MasterVolumeShare() : base;
}

// Sets the listener's volume once and does not track later changes, so it has to be called again
// when the music switch or the master volume changes.
void SoundEffectsManager::ApplyMasterVolumeFor(bool playBackgroundMusic) {
    AudioListener::SetVolume(MasterVolumeFor(playBackgroundMusic));
}

} // namespace tf::game
