/*
 * Runs one side of a match. Update moves the units and turrets, steps the army and accrues passive
 * income; LateUpdate then pays out for the dead and takes them off the army. The spending actions
 * share one shape: a chain of tests picks a result, only the last branch changes anything, and the
 * result event is raised at the end, so the order of the tests decides which reason is reported.
 * Managers are reached through Refs that are looked up at each use and tested for null.
 */
#include "game/rules/core/Team.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene2d/Renderer.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/Upgrade.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/spells/Spell.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Team)

namespace {
// Passive XP arrives in steps of this many points.
constexpr int kPassiveXPStep = 3;
// Added to the XP rate at bonuses up to 1 (divided by the bonus).
constexpr float kLowDifficultyXPBoost = 0.7f;
// A body sinks this far and draws at this order behind the living.
constexpr float kDeadBodyDrop = 0.15f;
constexpr int kDeadBodySortingOrder = 10;
} // namespace

void Team::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("currentGold", currentGold, ranges::kGold);
    v("currentXP", currentXP, ranges::kXP);
    v("opposingTeam", opposingTeam);
    v("spawnBase", spawnBase);
    v("upgradeManager", upgradeManager);
    v("spellManager", spellManager);
    v("ageManager", ageManager);
    v("turretManager", turretManager);
    v("army", army);
    v("isAI", isAI);
    v("aiController", aiController);
    v("gameManager", gameManager);
    v("goldPerSecond", goldPerSecond, ranges::kRate);
    v("passiveGoldEarned", passiveGoldEarned);
    v("xpPerSecond", xpPerSecond, ranges::kRate);
    v("passiveXPEarned", passiveXPEarned);
    v("GhostSmoke", GhostSmoke);
    v("beGhosts", beGhosts);
    v("isFighting", isFighting);
}

void Team::DeclareOperations(OpTable<Team>& t) {
    t.Add("UpgradeAge", &Team::UpgradeAge);
    t.Add("UpgradeAIAge", &Team::UpgradeAIAge);
    t.Add("UpgradeAIBackground", &Team::UpgradeAIBackground);
    t.Add("GeneralDeath", &Team::GeneralDeath);
    t.Add("BuyTowerBlock", &Team::BuyTowerBlock);
    t.Add("CastCurrentSpell", &Team::CastCurrentSpell);
    t.Add("CastAgeSpecificSpell", &Team::CastAgeSpecificSpell);
}

void Team::Awake() {
    if (SpellManager* spells = spellManager.Get()) spells->team = this;
    if (BaseUnit* base = spawnBase.Get()) base->team = this;
    if (AgeManager* ages = ageManager.Get()) ages->team = this;
    if (TurretManager* towers = turretManager.Get()) towers->team = this;
    // Replaces whatever the field held. With no UpgradeManager on this object it becomes null, and
    // the income code falls back to a factor of 1.
    upgradeManager = GetComponent<UpgradeManager>();
    // Added straight to the field on top of the starting gold, so the bonus is neither multiplied
    // by research nor announced to gold listeners.
    if (GameSettings* settings = GameSettings::Instance())
        currentGold = SaturatingAdd(currentGold, settings->bonusGold);
}

void Team::Start() {
    passiveGoldEarned = 0;
    if (Army* a = army.Get()) {
        // The callback captures a Ref instead of a bare pointer and looks the team up on each
        // call, so an army that outlives its team gets null back.
        Ref<Team> self(this);
        a->spawnUnitDelegate = [self](Unit* unit) -> Unit* {
            Team* team = self.Get();
            return team ? team->SpawnUnitDelegate(unit) : nullptr;
        };
    }
    didUnitDie.Add(this, [this](BaseUnit* dead, BaseUnit* killer) { UnitDie(dead, killer); });
    didUnitTakeDamage.Add(this, [this](BaseUnit* r, BaseUnit* s, int d) { UnitTakeDamage(r, s, d); });
}

void Team::UnitDie(BaseUnit*, BaseUnit*) {}
void Team::UnitTakeDamage(BaseUnit*, BaseUnit*, int) {}

void Team::Update() {
    // Developer key, even while paused (developer mode only).
    if (GameSettings::DevKeysLive() && Input::GetKeyDown(KeyCode::X))
        if (Army* a = army.Get()) a->KnockBackUnits(kDevKnockBackRange, 0, kDevKnockBackDistance);
    // Pausing or GeneralDeath stops units, spawn queue and income together. LateUpdate tests only
    // the pause flag, so bodies are still swept and rewards paid once the fighting has ended.
    if (GlobalVariables::gamePaused || !isFighting) return;
    // Units act before the army's own step, so a unit that step adds waits until the next frame
    // for its first action.
    ActionUpdate();
    if (Army* a = army.Get()) a->ActionUpdate();
    AccrueIncome(Time::DeltaTime());
}

void Team::AccrueIncome(float dt) {
    UpgradeManager* research = upgradeManager.Get();
    float bonusIncome = research ? research->BonusIncome() : 1.0f;
    if (goldPerSecond > 0) {
        passiveGoldEarned += goldPerSecond * bonusIncome * dt;
        // Pays at most one step per call and subtracts it rather than zeroing, so the remainder
        // carries over. At 2 gold per second, factor 1 and frames of 0.25 s, each frame adds 0.5
        // and every second one pays.
        if (passiveGoldEarned >= 1) {
            IncreaseGold(1);
            passiveGoldEarned -= 1;
        }
    }
    if (xpPerSecond > 0) {
        float b = GlobalVariables::difficultyBonus;
        // A bonus above 1 divides the rate; otherwise a boost is added that grows as the bonus
        // shrinks. With xpPerSecond 2, a bonus of 2 gives 1 per second, a bonus of 1 gives 2.7 and
        // a bonus of 0.5 gives 3.4.
        float rate = b > 1 ? xpPerSecond / b : xpPerSecond + kLowDifficultyXPBoost / b;
        passiveXPEarned += rate * dt;
        if (passiveXPEarned >= kPassiveXPStep) {
            currentXP = SaturatingAdd(currentXP, kPassiveXPStep);
            didChangeExpAmount(this, kPassiveXPStep);
            passiveXPEarned -= kPassiveXPStep;
        }
    }
}

void Team::LateUpdate() {
    if (GlobalVariables::gamePaused) return;
    SweepDeadUnits();
}

void Team::SweepDeadUnits() {
    Army* a = army.Get();
    if (!a) return;
    // The dead are gathered first, so that taking units off the army below cannot disturb the walk
    // over its list.
    std::vector<Unit*> dead;
    for (const auto& u : a->units)
        if (Unit* unit = u.Get(); unit && unit->isDead) dead.push_back(unit);
    for (Unit* unit : dead) {
        int c = unit->cost;
        if (Team* other = opposingTeam.Get()) {
            // The enemy's gold goes through IncreaseGold and so is scaled by the enemy's research,
            // while XP is paid unscaled. For a unit of cost 25 and an enemy factor of 1.5, the
            // enemy gets 37 gold and 25 XP, and the losing side gets 12 XP because the integer
            // division drops the half.
            other->IncreaseGold(c);
            other->currentXP = SaturatingAdd(other->currentXP, c);
            other->didChangeExpAmount(other, c);
        }
        currentXP = SaturatingAdd(currentXP, c / 2);
        didChangeExpAmount(this, c / 2);
        GameObject& body = unit->gameObject();
        body.SetLayer(kDeadUnitLayer);
        Vec3 p = body.transform().localPosition();
        p.y -= kDeadBodyDrop;
        body.transform().SetLocalPosition(p);
        if (Renderer* r = body.GetComponentInChildren<Renderer>(true))
            r->sortingOrder = kDeadBodySortingOrder;
        // The AI's special units and the generals' heroes keep their bodies.
        if (!(isAI && unit->ourUnitType == GlobalVariables::UnitType::Special))
            body.world().Destroy(&body, unit->deathAnimationTime);
        // Removed from the army at once, although the body may stay in the scene for its death
        // animation. If it stayed listed, the next sweep would pay the rewards and lower the body
        // again.
        a->RemoveDeadUnit(unit);
    }
}

// The manager counts ages from 0, so its 0 becomes 1 here; a side without a manager also reports
// 1.
int Team::CurrentAge() const {
    const AgeManager* ages = ageManager.Get();
    return (ages ? ages->currentAge : 0) + 1;
}

void Team::IncreaseGold(int amount) {
    UpgradeManager* research = upgradeManager.Get();
    // Multiplied as a double and then clamped to the int range, so a huge reward cannot overflow.
    // Listeners receive this scaled delta, not the requested amount: 10 at a factor of 1.5 is
    // announced as 15.
    const int delta =
        SaturatingInt(static_cast<double>(amount) * (research ? research->BonusIncome() : 1.0f));
    currentGold = SaturatingAdd(currentGold, delta);
    didChangeGoldAmount(this, delta);
}

void Team::IncreaseGoldPrivately(int amount) {
    if (amount < 1) return;
    UpgradeManager* research = upgradeManager.Get();
    currentGold = SaturatingAdd(currentGold, SaturatingInt(static_cast<double>(amount) *
                                                           (research ? research->BonusIncome() : 1.0f)));
}

void Team::IncreaseXP(int amount) {
    currentXP = SaturatingAdd(currentXP, amount);
    didChangeExpAmount(this, amount);
}

void Team::DecreaseGold(int amount) {
    // Paying 50 out of 30 leaves 0, yet listeners are told -50. The buying actions test the
    // balance beforehand, so the floor matters only to callers that do not.
    currentGold = std::max(SaturatingAdd(currentGold, -static_cast<long long>(amount)), 0);
    didChangeGoldAmount(this, -amount);
}

void Team::DecreaseXP(int amount) {
    currentXP = std::max(SaturatingAdd(currentXP, -static_cast<long long>(amount)), 0);
    didChangeExpAmount(this, -amount);
}

BaseUnit* Team::FrontLineUnit() const {
    // The oldest unit leads the march, but a knock-back can throw it behind the units that followed it. An
    // enemy that still took it for the front would walk through those others and, once past them, on past
    // the whole army for ever: the front is where the units stand.
    Unit* front = nullptr;
    // The player advances towards larger x and the AI towards smaller x; the sign makes "further
    // forward" positive for both. For AI units at x 7 and then x 4, (4 - 7) * -1 is 3, so the one
    // at 4 takes the lead. The strict comparison keeps the earlier unit in the list on a tie.
    const float forward = isAI ? -1.0f : 1.0f;
    if (const Army* a = army.Get())
        for (const auto& u : a->units)
            if (Unit* unit = u.Get())
                if (!front ||
                    (unit->transform().position().x - front->transform().position().x) * forward > 0)
                    front = unit;
    if (front) return front;
    return spawnBase.Get();
}

void Team::ActionUpdate() {
    Team* other = opposingTeam.Get();
    if (Army* a = army.Get()) {
        Unit* friendlyInFront = nullptr;
        // A unit's action may change the army's list, so the loop walks a copy of Refs. An entry
        // whose unit has gone in the meantime yields null and is skipped.
        actingUnits_.assign(a->units.begin(), a->units.end());
        for (const auto& u : actingUnits_) {
            Unit* unit = u.Get();
            if (!unit) continue;
            // "In front" means the previous live entry in list order, not the nearest by position;
            // the first unit gets null. The enemy front is asked for again for each unit, so
            // changes made by earlier units in this same loop count.
            unit->ActionUpdate(friendlyInFront, other ? other->FrontLineUnit() : nullptr);
            friendlyInFront = unit;
        }
    }
    // Every turret of the side aims at the enemy front line (a unit, or the enemy base when none lives).
    if (TurretManager* towers = turretManager.Get())
        towers->ActionUpdate(other ? other->FrontLineUnit() : nullptr);
}

Unit* Team::SpawnUnit(const GameObject& unitToSpawn) {
    return SpawnUnit(unitToSpawn, Vec3{});
}

Unit* Team::SpawnUnit(const GameObject& unitToSpawn, Vec3 positionalDifference) {
    // The starting point is the team's own scene object, not spawnBase; the difference is added in
    // world space.
    GameObject* copy = world()->Instantiate(unitToSpawn, transform().position() + positionalDifference,
                                            transform().rotation());
    Unit* unit = copy->GetComponent<Unit>();
    // The missing component shows only once the copy exists, so the copy has to be destroyed here
    // or it would stay in the scene. Callers must expect null.
    if (!unit) {
        Log::Error("Team: template '" + unitToSpawn.name + "' has no Unit component; nothing spawned");
        world()->Destroy(copy);
        return nullptr;
    }
    // The unit takes its scale in Start (next frame); give it now so the frame it appears in draws it right.
    copy->transform().SetLocalScale(Vec3{unit->scaleSize, unit->scaleSize, unit->scaleSize});
    unit->Setup(this, upgradeManager.Get());
    copy->SetLayer(isAI ? kAIUnitLayer : kPlayerUnitLayer);
    // One template serves both sides: an AI unit keeps the spawned rotation and a player's unit is
    // turned half round the vertical axis, so the two face opposite ways.
    copy->transform().Rotate(Vec3{0, isAI ? 0.0f : 180.0f, 0});
    return unit;
}

// The argument is used as a template: its object is copied, and the army gets the copy back.
Unit* Team::SpawnUnitDelegate(Unit* unit) {
    return unit ? SpawnUnit(unit->gameObject()) : nullptr;
}

Unit* Team::SpawnUnitInstantly(const GameObject& unitToSpawn) {
    return SpawnUnitInstantly(unitToSpawn, Vec3{});
}

// SpawnUnit alone does not register the unit with the army; this version does. It tests no gold,
// population space or research lock.
Unit* Team::SpawnUnitInstantly(const GameObject& unitToSpawn, Vec3 positionalDifference) {
    Unit* unit = SpawnUnit(unitToSpawn, positionalDifference);
    if (unit)
        if (Army* a = army.Get()) a->SpawnedUnitInstantly(unit);
    return unit;
}

// Idles the units from a copy of the list, so that StartIdling may change the army safely for this
// loop. Clearing isFighting then makes Update return before any unit acts again.
void Team::GeneralDeath() {
    if (Army* a = army.Get())
        for (const auto& u : std::vector<Ref<Unit>>(a->units))
            if (Unit* unit = u.Get()) unit->StartIdling(false);
    isFighting = false;
}

QueueUnitResult Team::QueueUnit(const GameObject* unitToQueue) {
    Unit* unit = unitToQueue ? unitToQueue->GetComponent<Unit>() : nullptr;
    if (!unit) {
        // Only the five buyable types have templates; anything else cannot be bought.
        Log::Warning("Team: QueueUnit without a unit template; refused");
        // Returns without raising the attempt event, whose first argument would be the missing
        // Unit.
        return QueueUnitResult::ResearchUnlockRequired;
    }
    QueueUnitResult result;
    UpgradeManager* research = upgradeManager.Get();
    Army* a = army.Get();
    // Tested in the order lock, space, gold: a locked unit the side also cannot afford is reported
    // as ResearchUnlockRequired. A team without an army is reported as short of space.
    if (research && research->UnitTypeIsCurrentlyLocked(unit->ourUnitType)) {
        result = QueueUnitResult::ResearchUnlockRequired;
    } else if (!a || a->AvailablePopulationSpace() < unit->populationSpace) {
        result = QueueUnitResult::InsufficientPopulationSpace;
    } else if (currentGold < unit->cost) {
        result = QueueUnitResult::InsufficientGold;
    } else {
        // Gold listeners run inside this call, before the unit is queued. Only the attempt event
        // at the end sees both the payment and the queue entry.
        DecreaseGold(unit->cost);
        // This is still the template's own component, not a copy in the scene; the copy is made
        // later, when the army calls SpawnUnitDelegate.
        unit->Setup(this, research);
        a->QueueUnit(unit);
        result = QueueUnitResult::SuccessfullyQueued;
    }
    didAttemptQueueUnitDelegate(unit, result);
    return result;
}

void Team::UpgradeAge() {
    UpgradeAgeResult result;
    AgeManager* ages = ageManager.Get();
    if (!ages) {
        Log::Error("Team: UpgradeAge without an AgeManager");
        result = UpgradeAgeResult::NoMoreAgesAvailable;
    } else if (currentXP < ages->NextEvolution().ExpCost()) {
        // XP is tested before the last age, so NextEvolution is called even at the last age and
        // must return a usable entry there. A side short of XP at that point is told
        // InsufficientExperience.
        result = UpgradeAgeResult::InsufficientExperience;
    } else if (ages->AtMaxAge()) {
        result = UpgradeAgeResult::NoMoreAgesAvailable;
    } else {
        DecreaseXP(ages->NextEvolution().ExpCost());
        // Has to sit between the payment and the tower upgrade: the price is read while
        // NextEvolution still names this step, and CurrentAge below must already give the new age,
        // for example 2 after the first evolution.
        ages->Evolve();
        // The side's tower follows the new age (its own scenery, if any, listens to the outcome).
        if (TurretManager* towers = turretManager.Get()) towers->UpgradeAge(CurrentAge());
        result = UpgradeAgeResult::SuccessfullyUpgraded;
    }
    didAttemptUpgradeAgeDelegate(result, this);
}

void Team::UpgradeAIBackground() {
    if (GameManager* gm = gameManager.Get()) gm->IncreaseStartingAge(CurrentAge());
}

void Team::CastSpell(Spell* spell) {
    if (!spell) {
        Log::Error("Team: CastSpell without a spell; nothing cast");
        return;
    }
    CastSpellResult result;
    // A spell that is both too dear and cooling down reports the missing XP. Having exactly the
    // cost is enough.
    if (spell->ExpCost() > currentXP) {
        result = CastSpellResult::InsufficientExperience;
    } else if (spell->IsOnCooldown()) {
        result = CastSpellResult::SpellOnCooldown;
    } else {
        DecreaseXP(spell->ExpCost());
        spell->Cast();
        // The sky effect of the cast, on the world scenery.
        if (GameManager* gm = gameManager.Get()) gm->TryCastSpellBackgroundEffect(isAI);
        result = CastSpellResult::SuccessfullyCastSpell;
    }
    Log::Info(EnumName(result));
    didAttemptCastSpellDelegate(result, this, spell);
}

void Team::CastCurrentSpell() {
    CastSpell(CurrentSpell());
}

void Team::CastAgeSpecificSpell(int spellAge) {
    SpellManager* spells = spellManager.Get();
    if (!spells) {
        Log::Error("Team: CastAgeSpecificSpell without a SpellManager");
        return;
    }
    // A null spell needs no test here, since CastSpell logs it and returns without raising its
    // event.
    CastSpell(spells->AgeSpecificSpell(spellAge));
}

Spell* Team::CurrentSpell() const {
    SpellManager* spells = spellManager.Get();
    return spells ? spells->CurrentSpell() : nullptr;
}

void Team::PerformResearch(Upgrade& upgrade) {
    PerformResearchResult result;
    // The level is tested first, so NextUpgradeCost is asked only while a further level exists.
    if (upgrade.AtMaxLevel()) {
        result = PerformResearchResult::NoMoreUpgradesAvailable;
    } else if (currentGold < upgrade.NextUpgradeCost()) {
        result = PerformResearchResult::InsufficientGold;
    } else {
        // Paid before LevelUp, because afterwards NextUpgradeCost would refer to the following
        // level.
        DecreaseGold(upgrade.NextUpgradeCost());
        upgrade.LevelUp();
        result = PerformResearchResult::SuccessfullyResearched;
    }
    didAttemptPerformResearchDelegate(result, this, &upgrade);
}

void Team::BuyTowerBlock() {
    BuyTowerBlockResult result;
    TurretManager* towers = turretManager.Get();
    const TowerExpansion* next = towers ? towers->NextTowerExpansion() : nullptr;
    // Tested before the missing price, so a full column is refused without logging an error about
    // its absent next entry.
    if (!towers || towers->AtMaxTowers()) {
        if (!towers) Log::Error("Team: BuyTowerBlock without a TurretManager");
        result = BuyTowerBlockResult::NoMoreTowerBlocksAvailable;
    } else if (!next) {
        // A column with fewer prices than blocks: the remaining blocks cannot be bought.
        Log::Error("Team: no towerExpansions entry for tower block " +
                   std::to_string(towers->towerHeight + 1));
        result = BuyTowerBlockResult::NoMoreTowerBlocksAvailable;
    } else if (currentGold < next->GoldCost()) {
        result = BuyTowerBlockResult::InsufficientGold;
    } else {
        DecreaseGold(next->GoldCost());
        towers->BuyTowerBlock();
        result = BuyTowerBlockResult::SuccessfullyExpanded;
    }
    didAttemptBuyTowerDelegate(result, this);
}

void Team::BuyTurret(TurretUnit* turret, TowerBlock* tower) {
    BuyTurretResult result;
    TurretManager* towers = turretManager.Get();
    // A given block is judged before the turret, so an inactive or occupied block is reported
    // whatever the turret costs.
    if (tower && !tower->isActive) {
        result = BuyTurretResult::TowerBlockNotYetBought;
    } else if (tower && tower->HasTurret()) {
        result = BuyTurretResult::TowerBlockAlreadyFilled;
    } else if (!turret) {
        // For a block passed alone, this says it is active and empty. No gold is compared, since
        // no turret was named.
        result = BuyTurretResult::CouldBuildInTowerSomething;
    } else if (turret->Cost() > currentGold) {
        result = BuyTurretResult::InsufficientGold;
    } else if (!towers || towers->EmptyTowers().empty()) {
        result = BuyTurretResult::NoFreeTowerBlocks;
    } else if (!tower) {
        // The turret is affordable and some block is free, but no block was chosen, so nothing is
        // spent.
        result = BuyTurretResult::CouldBuildTurretSomewhere;
    } else {
        // By now the block is known to be active and empty and the turret affordable, so nothing
        // is left to refuse after paying.
        DecreaseGold(turret->Cost());
        tower->SpawnTurret(*turret);
        result = BuyTurretResult::SuccessfullyBought;
    }
    didAttemptBuyTurretDelegate(result, this, turret, tower);
}

void Team::SellTurret(TowerBlock* tower) {
    TurretUnit* turret = tower ? tower->turret.Get() : nullptr;
    SellTurretResult result;
    if (!tower || !tower->isActive) {
        result = SellTurretResult::TowerBlockNotYetBought;
    } else if (!turret) {
        result = SellTurretResult::TowerBlockAlreadyEmpty;
    } else {
        // The refund is read while the turret is still mounted and passes through IncreaseGold, so
        // research scales it: a refund of 40 at a factor of 1.5 pays 60.
        IncreaseGold(turret->SellRefundGold());
        tower->SellTurret();
        result = SellTurretResult::SuccessfullySold;
    }
    didAttemptSellTurretDelegate(result, this, turret);
}

} // namespace tf::game
