/*
 * Enters the four sound and music component types in the shared TypeRegistry, one Register call
 * each, so a new audio component needs its own line here.
 */
#include "game/audio/AudioTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/audio/AgeMusic.h"
#include "game/audio/MainCameraSetup.h"
#include "game/audio/MatchSoundPlayers.h"
#include "game/audio/SoundEffectsManager.h"

namespace tf::game {

void RegisterAudioTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<SoundEffectsManager>();
    r.Register<MainCameraSetup>();
    r.Register<AgeMusic>();
    r.Register<MatchSoundPlayers>();
}

} // namespace tf::game
