/*
 * Makes the game's component types known to the engine's type registry in one call, which
 * FrontDoorScenes::Register makes before it registers its scenes. Some types are registered here
 * one by one, others through a function of their own subsystem. A type registered here needs its
 * header included above, since the template call names the class; a type in a subsystem's group is
 * added in that group's function instead.
 */
#include "game/scenes/GameTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/presentation/achievements/AchievementDisplay.h"
#include "game/presentation/achievements/AchievementMainMenuBar.h"
#include "game/presentation/achievements/GooglePlayLogin.h"
#include "game/presentation/achievements/ShowAllAchievements.h"
#include "game/presentation/achievements/SocialLogin.h"
#include "game/presentation/audio/AudioTypes.h"
#include "game/presentation/hud/BarTypes.h"
#include "game/presentation/hud/HudTypes.h"
#include "game/presentation/hud/MenuPanelTypes.h"
#include "game/presentation/menus/MenuTypes.h"
#include "game/presentation/publisher/PublisherTypes.h"
#include "game/presentation/scenery/SceneryTypes.h"
#include "game/presentation/speech/SpeechSceneTypes.h"
#include "game/rules/ai/AIController.h"
#include "game/rules/ai/BaseAISpawner.h"
#include "game/rules/ai/BotPlayer.h"
#include "game/rules/ai/BromTheBasher.h"
#include "game/rules/ai/DefaultAI.h"
#include "game/rules/ai/GeneralsAIDynamicDifficulty.h"
#include "game/rules/ai/GeneralsAIScript.h"
#include "game/rules/ai/HadesAI.h"
#include "game/rules/ai/Hannibal.h"
#include "game/rules/ai/Leonidas.h"
#include "game/rules/ai/MatchTally.h"
#include "game/rules/ai/Ramnificent.h"
#include "game/rules/ai/VoltAI.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/BaseManager.h"
#include "game/rules/core/BattlefieldManager.h"
#include "game/rules/core/DataHandler.h"
#include "game/rules/core/DevGameSettings.h"
#include "game/rules/core/DevTurretBuyer.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameOverManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GetPlayerResourceValue.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/persistence/AchievementManager.h"
#include "game/rules/persistence/Achievements.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/persistence/StatsHandler.h"
#include "game/rules/spells/ArrowSpellParticle.h"
#include "game/rules/spells/BaseSpell.h"
#include "game/rules/spells/BombSpellParticle.h"
#include "game/rules/spells/BomberPlane.h"
#include "game/rules/spells/DeathBeam.h"
#include "game/rules/spells/FireballShower.h"
#include "game/rules/spells/GodsWraithAOE.h"
#include "game/rules/spells/LightningSpellParticle.h"
#include "game/rules/spells/MeteorShower.h"
#include "game/rules/spells/ProjectileSpell.h"
#include "game/rules/spells/RockSpellParticle.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/spells/ThunderStorm.h"
#include "game/rules/spells/WorldSpellHandler.h"
#include "game/rules/spells/WorldSpellParticle.h"
#include "game/rules/turrets/TurretTypes.h"
#include "game/rules/units/BaseUnit.h"
#include "game/rules/units/ExplosionDamage.h"
#include "game/rules/units/ProjectileTypes.h"
#include "game/rules/units/Unit.h"
#include "game/rules/units/UnitTypes.h"

namespace tf::game {

void RegisterGameTypes() {
    // One shared registry serves the whole program. The group functions below take no argument, so
    // they do not depend on this local reference.
    TypeRegistry& r = TypeRegistry::Instance();
    // Match core and economy.
    r.Register<GameManager>();
    r.Register<DataHandler>();
    r.Register<GameOverManager>();
    r.Register<BattlefieldManager>();
    r.Register<BaseManager>();
    // The side that a pick-up pays: XPDrop reaches it through the toucher's BaseUnit and calls
    // IncreaseXP on it.
    r.Register<Team>();
    r.Register<Army>();
    r.Register<AgeManager>();
    r.Register<UpgradeManager>();
    // WorldItemDropper asks this class whether the developer keys are live before it reads them.
    r.Register<GameSettings>();
    r.Register<DevGameSettings>();
    r.Register<DevTurretBuyer>();
    r.Register<GetPlayerResourceValue>();
    // Persistence.
    r.Register<SaveManager>();
    r.Register<StatsHandler>();
    // Supplies the list that the achievements dump checks against the store; in a World without it
    // the dump's completed list stays empty.
    r.Register<Achievements>();
    // Keeps its own list of reported IDs, which the gameService dump reads together with
    // SocialLogin's.
    r.Register<AchievementManager>();
    // The achievements dump reads its banner state, title and queue length from this component.
    r.Register<AchievementDisplay>();
    r.Register<AchievementMainMenuBar>();
    r.Register<ShowAllAchievements>();
    // When a World has one, the harness action signIn calls its Login and does not go to the
    // service directly.
    r.Register<SocialLogin>();
    r.Register<GooglePlayLogin>();
    // Audio.
    RegisterAudioTypes(); // sound effects and music
    // Units.
    r.Register<BaseUnit>();
    r.Register<Unit>();
    // Kinds of unit belong in this group's function; only the two general classes above are named
    // here.
    RegisterUnitTypes(); // the kinds, effects and animation hooks
    // Projectiles, bases, damage effects and pick-ups.
    RegisterProjectileTypes();
    // Turrets and tower blocks.
    RegisterTurretTypes();
    // Spells and world effects (ExplosionDamage: the area blow their particles leave).
    r.Register<ExplosionDamage>();
    // The spell types are named one by one, so a new spell class needs both a line in this block
    // and its header above.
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
    // The generals and the other opponents are separate component classes, each with its own line.
    // GameServiceAwait, the other harness helper, is not named in this function:
    // AchievementsHarness adds it in code with AddComponent.
    r.Register<BaseAISpawner>();
    r.Register<DefaultAI>();
    r.Register<GeneralsAIScript>();
    r.Register<GeneralsAIDynamicDifficulty>();
    r.Register<BromTheBasher>();
    r.Register<Hannibal>();
    r.Register<Leonidas>();
    r.Register<Ramnificent>();
    r.Register<VoltAI>();
    r.Register<HadesAI>();
    r.Register<BotPlayer>();
    r.Register<MatchTally>();
    // The battle HUD and its menus (data/ui/).
    RegisterHudTypes();
    RegisterSpeechTypes();
    RegisterMenuPanelTypes();
    RegisterBarTypes(); // health bars, floating numbers, message line and info boxes
    // The scenes around the match (consent, splash, main menu) and the publisher's pages and reward boxes
    // (data/publisher/, data/menu/).
    RegisterPublisherTypes();
    // The main menu also uses the publisher's pages, so its scene relies on the group above as
    // well as on this one.
    RegisterMenuTypes();
}

} // namespace tf::game
