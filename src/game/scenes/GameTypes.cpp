#include "game/scenes/GameTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/ai/AIController.h"
#include "game/ai/BaseAISpawner.h"
#include "game/ai/BotPlayer.h"
#include "game/ai/DefaultAI.h"
#include "game/ai/MatchTally.h"
#include "game/audio/AudioTypes.h"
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
#include "game/hud/BarTypes.h"
#include "game/hud/HudTypes.h"
#include "game/hud/MenuPanelTypes.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/StatsHandler.h"
#include "game/scenery/SceneryTypes.h"
#include "game/spells/ArrowSpellParticle.h"
#include "game/spells/BaseSpell.h"
#include "game/spells/BombSpellParticle.h"
#include "game/spells/BomberPlane.h"
#include "game/spells/DeathBeam.h"
#include "game/spells/FireballShower.h"
#include "game/spells/GodsWraithAOE.h"
#include "game/spells/LightningSpellParticle.h"
#include "game/spells/MeteorShower.h"
#include "game/spells/ProjectileSpell.h"
#include "game/spells/RockSpellParticle.h"
#include "game/spells/SpellManager.h"
#include "game/spells/ThunderStorm.h"
#include "game/spells/WorldSpellHandler.h"
#include "game/spells/WorldSpellParticle.h"
#include "game/turrets/TurretTypes.h"
#include "game/units/BaseUnit.h"
#include "game/units/ExplosionDamage.h"
#include "game/units/ProjectileTypes.h"
#include "game/units/Unit.h"
#include "game/units/UnitTypes.h"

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
    RegisterAudioTypes(); // sound effects and music
    // Units.
    r.Register<BaseUnit>();
    r.Register<Unit>();
    RegisterUnitTypes(); // the kinds, effects and animation hooks
    // Projectiles, bases, damage effects and pick-ups.
    RegisterProjectileTypes();
    // Turrets and tower blocks.
    RegisterTurretTypes();
    // Spells and world effects (ExplosionDamage: the area blow their particles leave).
    r.Register<ExplosionDamage>();
    r.Register<SpellManager>();
    r.Register<WorldSpellHandler>();
    r.Register<BaseSpell>();
    r.Register<ProjectileSpell>();
    r.Register<MeteorShower>();
    r.Register<FireballShower>();
    r.Register<ThunderStorm>();
    r.Register<BomberPlane>();
    r.Register<DeathBeam>();
    r.Register<WorldSpellParticle>();
    r.Register<ArrowSpellParticle>();
    r.Register<BombSpellParticle>();
    r.Register<LightningSpellParticle>();
    r.Register<RockSpellParticle>();
    r.Register<GodsWraithAOE>();
    // The battle camera, the scenery of each age and its sky effects.
    RegisterSceneryTypes();
    // AI opponents and the harness's bot.
    r.Register<AIController>();
    r.Register<BaseAISpawner>();
    r.Register<DefaultAI>();
    r.Register<BotPlayer>();
    r.Register<MatchTally>();
    // The battle HUD and its menus (data/ui/).
    RegisterHudTypes();
    RegisterMenuPanelTypes();
    RegisterBarTypes(); // health bars, floating numbers, message line and info boxes
}

} // namespace tf::game
