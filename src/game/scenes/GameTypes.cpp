#include "game/scenes/GameTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/audio/MainCameraSetup.h"
#include "game/audio/SoundEffectsManager.h"
#include "game/core/AgeManager.h"
#include "game/core/Army.h"
#include "game/core/BaseManager.h"
#include "game/core/BattlefieldManager.h"
#include "game/core/DataHandler.h"
#include "game/core/DevGameSettings.h"
#include "game/core/GameManager.h"
#include "game/core/GameOverManager.h"
#include "game/core/GameSettings.h"
#include "game/core/GetPlayerResourceValue.h"
#include "game/core/Team.h"
#include "game/core/UpgradeManager.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/StatsHandler.h"
#include "game/units/BaseUnit.h"
#include "game/units/Unit.h"

namespace tf::game {

void RegisterGameTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    // Match core and economy.
    r.Register<GameManager>();
    r.Register<DataHandler>();
    r.Register<GameOverManager>();
    r.Register<BattlefieldManager>();
    r.Register<BaseManager>();
    r.Register<Team>();
    r.Register<Army>();
    r.Register<AgeManager>();
    r.Register<UpgradeManager>();
    r.Register<GameSettings>();
    r.Register<DevGameSettings>();
    r.Register<GetPlayerResourceValue>();
    // Persistence.
    r.Register<SaveManager>();
    r.Register<StatsHandler>();
    // Audio.
    r.Register<SoundEffectsManager>();
    r.Register<MainCameraSetup>();
    // Units.
    r.Register<BaseUnit>();
    r.Register<Unit>();
}

} // namespace tf::game
