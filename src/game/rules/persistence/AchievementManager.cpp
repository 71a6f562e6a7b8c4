/*
 * Turns match events into achievements. Start resets the per-match counters and subscribes to the
 * two teams, their bases, the army and the world spells; each listener tests its own condition and
 * hands a record to PostAchievement. That method is the single gate: it drops what the store
 * already holds, so listeners may post the same achievement repeatedly. A new one is stored first,
 * then goes to the game service or the banner event. Awake has to fill the references before any
 * of this runs.
 */
#include "game/rules/persistence/AchievementManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Upgrade.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/persistence/StatsHandler.h"
#include "game/rules/spells/BaseSpell.h"
#include "game/rules/spells/Spell.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/spells/WorldSpellHandler.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/units/BaseUnit.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AchievementManager)

namespace {
constexpr int kAchievementsLowBaseHealth = 100;      // "not even close": the base at this health or less
constexpr int kAchievementsLifetimeDamage = 1000000; // "that's gonna leave a mark"
constexpr int kAchievementsSpellKills = 8;           // "clean slate"
constexpr int kAchievementsTowerBlocks = 4;          // "I can see my house from here"
constexpr int kAchievementsDeathBeams = 3;           // "gotta spend the exp on something"
} // namespace

void AchievementManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("gameManager", gameManager);
    v("achievements", achievements);
    v("saveManager", saveManager);
    v("statsHandler", statsHandler);
    v("spellsCast", spellsCast);
    v("bigLaserSpellCast", bigLaserSpellCast);
    v("upgradesBought", upgradesBought);
    v("upgradesMaxedOut", upgradesMaxedOut);
    v("TotalUpgrades", TotalUpgrades);
}

// Registers the check under a text name, so it can be called by that name as well as directly.
void AchievementManager::DeclareOperations(OpTable<AchievementManager>& t) {
    t.Add("CheckDamageAchievements", &AchievementManager::CheckDamageAchievements);
}

Team* AchievementManager::Player() const {
    GameManager* gm = gameManager.Get();
    return gm ? gm->player.Get() : nullptr;
}

Team* AchievementManager::AI() const {
    GameManager* gm = gameManager.Get();
    return gm ? gm->AI.Get() : nullptr;
}

// The store is always taken from the singleton, while the other two references are looked up on
// this object only when they were not already set.
void AchievementManager::Awake() {
    saveManager = SaveManager::Instance();
    if (!statsHandler) statsHandler = GetComponent<StatsHandler>();
    if (!achievements) achievements = GetComponent<Achievements>();
}

// The counters are visited fields and may hold loaded values, so they are cleared before anything
// else, even when the missing-team return below is taken.
void AchievementManager::Start() {
    spellsCast = 0;
    bigLaserSpellCast = 0;
    upgradesBought = 0;
    upgradesMaxedOut = 0;
    Team* player = Player();
    Team* ai = AI();
    if (!player || !ai) {
        Log::Warning("AchievementManager: the match controller or its teams are not set; no achievements");
        return;
    }
    // The army, spell handler and bases are optional: a missing one leaves out its own
    // achievements and the remaining subscriptions still go ahead.
    if (Army* army = player->army.Get())
        army->didFinishSpawnDelegate.Add(this, [this](Unit* u) { PlayerUnitSpawn(u); });
    // Subscribes to the opponent's deaths, since the kill achievements concern its units.
    ai->didUnitDie.Add(this, [this](BaseUnit* d, BaseUnit* k) { CheckUnitKillAchievements(d, k); });
    if (SpellManager* spells = player->spellManager.Get())
        if (WorldSpellHandler* handler = spells->worldSpell.Get())
            handler->didKillUnit.Add(this, [this](BaseSpell* s, BaseUnit* u) { UnitKilledBySpell(s, u); });
    player->didPlaneCrash.Add(this, [this] { GetPlaneAchievement(); });
    // The opponent's base falling is the player's victory, and the player's own base falling is
    // the loss.
    if (DoorUnit* aiBase = ai->spawnBase.Get()) aiBase->didDie.Add(this, [this](DoorUnit* d) { GameOverVictory(d); });
    if (DoorUnit* ours = player->spawnBase.Get()) ours->didDie.Add(this, [this](DoorUnit* d) { GameOverLoss(d); });
    player->didAttemptBuyTowerDelegate.Add(this, [this](BuyTowerBlockResult r, Team* t) { BoughtTowerPost(r, t); });
    player->didAttemptPerformResearchDelegate.Add(
        this, [this](PerformResearchResult r, Team* t, Upgrade* u) { BoughtUpgrade(r, t, u); });
    player->didAttemptCastSpellDelegate.Add(this, [this](CastSpellResult r, Team* t, Spell* s) { CastSpell(r, t, s); });
}

// Without a store nothing is posted, because there would be no way to tell a first completion from
// a repeat.
void AchievementManager::PostAchievement(const Achievement& achievement) {
    SaveManager* save = saveManager.Get();
    if (!save) return;
    if (save->IsAchievementCompleted(achievement.achievementID)) return;
    // Marked complete before the report goes out, so a second post of the same achievement stops
    // at the check above even while the service's answer is pending.
    save->CompleteAchievement(achievement.achievementID);
    // True means a report is under way and its callback decides about the banner. Raising it here
    // as well could announce the achievement twice.
    if (PostSocialPlatformAchievement(achievement.achievementID)) return;
    didAskBanner.Raise(achievement);
}

bool AchievementManager::PostSocialPlatformAchievement(const std::string& achievementID) {
    GameServices* services = GameServices::Get();
    if (!services || !services->IsSignedIn()) return false;
    // The service shows its own notice for a report it takes; one it refuses (or that never arrives) falls
    // back to the banner when its answer comes in.
    Achievement record;
    // Copies the full record now, because the callback runs later and the banner needs more than
    // the identifier. An identifier not in the list leaves a default record.
    if (Achievements* list = Records())
        for (const auto& a : list->GetAllAchievements())
            if (a.achievementID == achievementID) record = a;
    // The answer may arrive after this component is gone, so the callback holds a Ref and checks
    // it instead of capturing a bare pointer.
    Ref<AchievementManager> self(this);
    // Added before the answer is known, so the list also contains reports that are later refused.
    reported_.push_back(achievementID);
    services->ReportProgress(achievementID, 100.0, [self, record](bool success) {
        if (success) return;
        Log::Info("Couldn't post to game center");
        if (AchievementManager* m = self.Get()) m->didAskBanner.Raise(record);
    });
    return true;
}

void AchievementManager::CheckDamageAchievements(int damageDealt) {
    if (damageDealt >= kAchievementsLifetimeDamage) PostAchievement(Records()->GonnaLeaveAMark);
}

// Opponents without a case of their own fall back to the easy victory record. The defeat itself is
// written to the store on each call, even when the achievement was completed earlier.
void AchievementManager::GeneralDefeated(GlobalVariables::AIOpponent general) {
    Achievements* a = Records();
    if (!a) return;
    using G = GlobalVariables::AIOpponent;
    const Achievement* pick = &a->EasyModeVictory;
    switch (general) {
    case G::BromTheBasher: pick = &a->BromTheBasher; break;
    case G::GeneralGerard: pick = &a->GeneralGerard; break;
    case G::Hannibal: pick = &a->Hinnabal; break;
    case G::Ramnificant: pick = &a->Ramnificent; break;
    case G::GongasKang: pick = &a->GongasKang; break;
    case G::LeonTheLord: pick = &a->LeonTheLord; break;
    case G::Rasputin: pick = &a->Raspin; break;
    case G::StalisovTheSupreme: pick = &a->Stalisov; break;
    case G::Voltornator: pick = &a->Volt; break;
    case G::Hades: pick = &a->Hades; break;
    default: break;
    }
    if (SaveManager* save = saveManager.Get()) save->GeneralDefeated(general);
    PostAchievement(*pick);
}

void AchievementManager::PlayerUnitSpawn(Unit* unitSpawned) {
    if (unitSpawned && unitSpawned->ourUnitType == BaseUnit::UnitType::Special) PostAchievement(Records()->DamnThatsBig);
}

// Only deaths on the AI side with a known killer count. The two pairings are opposites, so one
// death earns at most one of them.
void AchievementManager::CheckUnitKillAchievements(BaseUnit* deadUnit, BaseUnit* killerUnit) {
    if (!deadUnit || !killerUnit || !deadUnit->isAI()) return;
    using B = BaseUnit::BiologicalType;
    if (deadUnit->biologyType == B::Robot && killerUnit->biologyType == B::Human) {
        Log::Info("Westworld Fun");
        PostAchievement(Records()->TheyreNotReal);
    }
    if (deadUnit->biologyType == B::Human && killerUnit->biologyType == B::Robot) {
        Log::Info("Westworld Revenge");
        PostAchievement(Records()->ViolentDelights);
    }
}

void AchievementManager::UnitKilledBySpell(BaseSpell* killerSpell, BaseUnit* unit) {
    // Spells cast by the AI are ignored, so its kills never earn the player anything.
    if (!killerSpell || killerSpell->CasterIsAI()) return;
    // Tests the count of this one spell, not a match total. Kills after the eighth pass the test
    // too, and PostAchievement drops the repeats.
    if (killerSpell->UnitsKilled() >= kAchievementsSpellKills) PostAchievement(Records()->CleanSlate);
}

void AchievementManager::GetPlaneAchievement() { PostAchievement(Records()->WhatPlane); }

// Outside generals mode a win also earns the difficulty achievements and unlocks Hades as an
// opponent. The victory checks run in both modes.
void AchievementManager::GameOverVictory(DoorUnit* doorUnit) {
    if (!GlobalVariables::IsGeneralsMode()) {
        CheckDifficultyAchievements();
        if (SaveManager* save = saveManager.Get()) save->UnlockGeneral(GlobalVariables::AIOpponent::Hades);
    }
    CheckVictoryAchievements();
}

// The cases fall through on purpose, so a win also earns every easier victory: Hard posts the
// Hard, Normal and Easy records, in that order.
void AchievementManager::CheckDifficultyAchievements() {
    Achievements* a = Records();
    using D = GlobalVariables::Difficulty;
    switch (GlobalVariables::GameDifficulty()) {
    case D::Insane: PostAchievement(a->InsaneModeVictory); [[fallthrough]];
    case D::Hard: PostAchievement(a->HardModeVictory); [[fallthrough]];
    case D::Normal: PostAchievement(a->NormalModeVictory); [[fallthrough]];
    case D::Easy: PostAchievement(a->EasyModeVictory); break;
    default: break;
    }
}

void AchievementManager::CheckVictoryAchievements() {
    Achievements* a = Records();
    Team* player = Player();
    DoorUnit* base = player ? player->spawnBase.Get() : nullptr;
    StatsHandler* stats = statsHandler.Get();
    // The two base achievements exclude each other: at 100 health or less the close win is posted
    // and the perfect one is not considered. The perfect win needs zero base damage taken and a
    // difficulty other than Easy.
    if (base && base->CurrentHealth() <= kAchievementsLowBaseHealth) {
        PostAchievement(a->NotEvenClose);
    } else if (stats && stats->BaseDamageTaken() == 0 &&
               GlobalVariables::GameDifficulty() != GlobalVariables::Difficulty::Easy) {
        PostAchievement(a->AgeOfPerfection);
    }
    // These rely on counters that grow only on successful casts and purchases, so failed attempts
    // do not spoil them.
    if (spellsCast == 0) PostAchievement(a->WhatsAGod);
    if (upgradesBought == 0) PostAchievement(a->HandsTiedBehind);
}

void AchievementManager::BoughtTowerPost(BuyTowerBlockResult result, Team* team) {
    if (result != BuyTowerBlockResult::SuccessfullyExpanded || !team) return;
    // Exact equality, so only the expansion that makes the height 4 qualifies.
    if (TurretManager* turrets = team->turretManager.Get())
        if (turrets->towerHeight == kAchievementsTowerBlocks) PostAchievement(Records()->CanSeeMyHouse);
}

void AchievementManager::BoughtUpgrade(PerformResearchResult result, Team* team, Upgrade* upgrade) {
    if (result != PerformResearchResult::SuccessfullyResearched || !upgrade) return;
    // Counted before the filters below, so any successful research, unlock lines included, rules
    // out the win without upgrades.
    upgradesBought += 1;
    if (!upgrade->AtMaxLevel()) return;
    // Unlock lines do not count as maxed out. The default TotalUpgrades of 11 equals the number of
    // lines listed by UpgradeManager::UpgradeNames, which leaves unlocks out too.
    if (upgrade->upgradeType == Upgrade::CosmeticUpgradeType::Unlock) return;
    if (upgrade->upgradeType == Upgrade::CosmeticUpgradeType::Gold) PostAchievement(Records()->VentureCapitalist);
    upgradesMaxedOut += 1;
    if (upgradesMaxedOut >= TotalUpgrades) PostAchievement(Records()->MaxedOut);
    // Reached by any maxed line that is not an unlock, so the first one in a match is enough.
    PostAchievement(Records()->Statisfied);
}

void AchievementManager::CastSpell(CastSpellResult result, Team* team, Spell* spell) {
    if (result != CastSpellResult::SuccessfullyCastSpell || !team || team != Player()) return;
    // Counted before the spell is identified, so a cast whose BaseSpell cannot be found still
    // rules out the win without spells.
    spellsCast += 1;
    // Once three beams are counted there is nothing left to look for, so the component lookup is
    // skipped.
    if (bigLaserSpellCast > 2) return;
    GameObject* spellObject = spell ? spell->spell.Get() : nullptr;
    BaseSpell* baseSpell = spellObject ? spellObject->GetComponent<BaseSpell>() : nullptr;
    if (!baseSpell) {
        Log::Info("Oops we pooped the bed somewhere. Probably in the get component just above");
        return;
    }
    if (baseSpell->spellType == SpellType::DeathBeam) {
        bigLaserSpellCast += 1;
        // The third DeathBeam raises the counter from 2 to 3 and posts. A fourth returns at the
        // check above, so the counter stops at 3.
        if (bigLaserSpellCast == kAchievementsDeathBeams) PostAchievement(Records()->GottaSpendXP);
    }
}

} // namespace tf::game
