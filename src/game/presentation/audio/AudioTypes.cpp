/*
 * Registers the four sound and music components, then connects sound effects to the rules' cues;
 * that connection has its own once-only guard, so a repeated call adds no second listener.
 */
#include "game/presentation/audio/AudioTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/presentation/audio/AgeMusic.h"
#include "game/presentation/audio/MainCameraSetup.h"
#include "game/presentation/audio/MatchSoundPlayers.h"
#include "game/presentation/audio/SoundEffectsManager.h"

namespace tf::game {

void RegisterAudioTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<SoundEffectsManager>();
    r.Register<MainCameraSetup>();
    r.Register<AgeMusic>();
    r.Register<MatchSoundPlayers>();
    SoundEffectsManager::ListenToSoundCues(); // the rules' sound cues are heard from here on
}

} // namespace tf::game
