/*
 * Counts what happens in a match from team, army and base events and keeps lifetime damage totals
 * in the SaveManager. Awake subscribes to both teams, Start adds the stored totals, and the
 * handlers then raise the counters and mark a total as changed. Update writes changed totals at
 * intervals, while pause, loss of focus and destruction force a write. Both teams share the same
 * damage and death handlers, which sort events by the side of the unit that was hit or died.
 */
#include "game/rules/persistence/StatsHandler.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/persistence/AchievementManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/units/BaseUnit.h"
#include "game/rules/units/DoorUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(StatsHandler)

void StatsHandler::VisitFields(FieldVisitor& v) {
    // The change marks and the time of the last save are not visited; they are bookkeeping for
    // Save alone.
    Super::VisitFields(v);
    v("gameManager", gameManager);
    v("achievementManager", achievementManager);
    v("saveManager", saveManager);
    v("spellsCast", spellsCast);
    v("baseDamageTaken", baseDamageTaken);
    v("totalUnitDamageTaken", totalUnitDamageTaken);
    v("totalUnitDamageGiven", totalUnitDamageGiven);
    v("totalUnitsLost", totalUnitsLost);
    v("totalUnitsKilled", totalUnitsKilled);
    v("supportDamageDealt", supportDamageDealt);
    v("infantryDamageDealt", infantryDamageDealt);
    v("antiArmorDamageDealt", antiArmorDamageDealt);
    v("armorDamageDealt", armorDamageDealt);
    v("specialDamageDealt", specialDamageDealt);
    v("turretDamageDealt", turretDamageDealt);
    v("worldDamageDealt", worldDamageDealt);
    v("saveInterval", saveInterval, ranges::kInterval);
}

// Null while no match controller or player team is set, so callers test the result.
Team* StatsHandler::Player() const {
    GameManager* gm = gameManager.Get();
    return gm ? gm->player.Get() : nullptr;
}

void StatsHandler::Awake() {
    if (!achievementManager) achievementManager = GetComponent<AchievementManager>();
    // Replaces whatever the field held, unlike achievementManager, which is looked up only when
    // unset.
    saveManager = SaveManager::Instance();

    GameManager* gm = gameManager.Get();
    Team* player = gm ? gm->player.Get() : nullptr;
    Team* ai = gm ? gm->AI.Get() : nullptr;
    // Both teams are required before any subscription is made, so either all team events are
    // counted or none.
    if (!player || !ai) {
        Log::Warning("StatsHandler: the match controller or its teams are not set; no statistics are kept");
        return;
    }
    player->didAttemptCastSpellDelegate.Add(
        this, [this](CastSpellResult r, Team* t, Spell* s) { CastSpell(r, t, s); });
    // Unlike the teams, the army and the bases are optional; one that is absent just goes without
    // its subscriptions.
    if (Army* army = player->army.Get())
        army->didFinishSpawnDelegate.Add(this, [this](Unit* u) { PlayerUnitSpawn(u); });
    player->didUnitDie.Add(this, [this](BaseUnit* d, BaseUnit* k) { UnitDeath(d, k); });
    player->didUnitTakeDamage.Add(this, [this](BaseUnit* r, BaseUnit* s, int d) { UnitTakeDamage(r, s, d); });
    ai->didUnitTakeDamage.Add(this, [this](BaseUnit* r, BaseUnit* s, int d) { UnitTakeDamage(r, s, d); });
    ai->didUnitDie.Add(this, [this](BaseUnit* d, BaseUnit* k) { UnitDeath(d, k); });
    DoorUnit* playerBase = player->spawnBase.Get();
    DoorUnit* aiBase = ai->spawnBase.Get();
    if (playerBase)
        playerBase->didTakeDamage.Add(this, [this](DoorUnit* u, int d) { DidTakeBaseDamage(u, d); });
    if (playerBase) playerBase->didDie.Add(this, [this](DoorUnit* u) { BaseDidDie(u); });
    if (aiBase) aiBase->didDie.Add(this, [this](DoorUnit* u) { BaseDidDie(u); });
    if (aiBase) aiBase->didTakeDamage.Add(this, [this](DoorUnit* u, int d) { DidTakeBaseDamage(u, d); });
}

void StatsHandler::Start() {
    spellsCast = 0;
    baseDamageTaken = 0;
    if (SaveManager* save = saveManager.Get()) {
        // Adds to the total instead of replacing it, so damage counted before Start is kept: 40
        // counted and 1000 stored give 1040. A second call would add the stored total again. The
        // change marks stay unset, because loading alone gives nothing to write.
        totalUnitDamageGiven = SaturatingAdd(totalUnitDamageGiven, save->GetTotalDamageDealt());
        totalUnitDamageTaken = SaturatingAdd(totalUnitDamageTaken, save->GetTotalDamageTaken());
    }
}

void StatsHandler::Update() {
    // Many hits within one interval share a single write. With saveInterval 2 and the last save at
    // 30, a hit at 30.5 is written by the first Update at 32 or later.
    if ((dealtChanged_ || takenChanged_) && Time::UnscaledTime() - lastSave_ >= saveInterval) Save(false);
}

void StatsHandler::Save(bool isKeyMoment) {
    SaveManager* save = saveManager.Get();
    if (!save) return;
    // A write that the save type holds back stays pending for the next key moment.
    const bool written = isKeyMoment || save->saveType == SaveManager::SaveType::Continuous;
    if (dealtChanged_) save->SaveTotalDamageDealt(totalUnitDamageGiven, isKeyMoment);
    if (takenChanged_) save->SaveTotalDamageTaken(totalUnitDamageTaken, isKeyMoment);
    if (written) dealtChanged_ = takenChanged_ = false;
    // Moves on even when the write was held back, so Update tries again after an interval and not
    // on every frame.
    lastSave_ = Time::UnscaledTime();
}

void StatsHandler::SaveNow() {
    Save(true);
}

void StatsHandler::OnDestroy() {
    // Last chance to write totals changed since the previous interval; with no change pending,
    // nothing is stored.
    SaveNow();
}

void StatsHandler::OnApplicationPause(bool paused) {
    // A paused application may be ended by the system without another call, so pending totals are
    // written on entering the pause.
    if (paused) SaveNow();
}

void StatsHandler::OnApplicationFocus(bool focused) {
    if (!focused) SaveNow();
}

void StatsHandler::DidTakeBaseDamage(BaseUnit* unit, int damage) {
    Team* player = Player();
    // Both bases report here, and comparing pointers keeps only damage to the player's own base.
    if (unit && player && player->spawnBase.Get() == unit)
        baseDamageTaken = SaturatingAdd(baseDamageTaken, damage);
}

void StatsHandler::CastSpell(CastSpellResult result, Team* team, Spell* spell) {
    // The team test matters when no player is set: Player() is then null, and a null team would
    // otherwise match it.
    if (result == CastSpellResult::SuccessfullyCastSpell && team && team == Player()) spellsCast += 1;
}

void StatsHandler::UnitTakeDamage(BaseUnit* reciever, BaseUnit* sender, int damageDealt) {
    if (!reciever) return;
    if (reciever->isAI()) {
        // Counted whatever the sender is. Hits of 30 from Infantry and 20 without a sender raise
        // this total by 50 but infantryDamageDealt by 30, so the unit types need not add up to it.
        totalUnitDamageGiven = SaturatingAdd(totalUnitDamageGiven, damageDealt);
        if (sender) {
            switch (sender->ourUnitType) {
            case BaseUnit::UnitType::Support:
                supportDamageDealt = SaturatingAdd(supportDamageDealt, damageDealt);
                break;
            case BaseUnit::UnitType::Infantry:
                infantryDamageDealt = SaturatingAdd(infantryDamageDealt, damageDealt);
                break;
            case BaseUnit::UnitType::AntiArmor:
                antiArmorDamageDealt = SaturatingAdd(antiArmorDamageDealt, damageDealt);
                break;
            case BaseUnit::UnitType::Armor:
                armorDamageDealt = SaturatingAdd(armorDamageDealt, damageDealt);
                break;
            case BaseUnit::UnitType::Special:
                specialDamageDealt = SaturatingAdd(specialDamageDealt, damageDealt);
                break;
            case BaseUnit::UnitType::Turret:
                turretDamageDealt = SaturatingAdd(turretDamageDealt, damageDealt);
                break;
            default:
                break; // Door and World senders count towards no unit type
            }
        }
        if (AchievementManager* achievements = achievementManager.Get())
            achievements->CheckDamageAchievements(totalUnitDamageGiven);
        dealtChanged_ = true;
    } else {
        totalUnitDamageTaken = SaturatingAdd(totalUnitDamageTaken, damageDealt);
        takenChanged_ = true;
    }
}

void StatsHandler::UnitDeath(BaseUnit* deadUnit, BaseUnit* killerUnit) {
    if (!deadUnit) return;
    // The dead unit's side alone decides, so an AI unit counts as killed even when killerUnit is
    // null.
    if (deadUnit->isAI())
        totalUnitsKilled += 1;
    else
        totalUnitsLost += 1;
}

} // namespace tf::game
