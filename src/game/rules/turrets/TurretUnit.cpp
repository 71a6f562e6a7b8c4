/*
 * Aims a tower weapon, starts its attack animation and launches its projectiles. ActionUpdate
 * stores the aim point in targetLocation, turns the barrel and sets the animation trigger; the
 * clip's events then call back through the operation table, where Attack leads to FireProjectile
 * and LaunchFrom. The shot therefore uses the aim point of the latest ActionUpdate, not that of
 * the frame in which the attack began. attackingState links the two halves: ActionUpdate sets it
 * and only FinishedAttack clears it, which allows the next trigger. Side differences all come from
 * isAI, and research factors are read afresh at each use.
 */
#include "game/rules/turrets/TurretUnit.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/MathFunctions.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/turrets/TurretProjectile.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurretUnit)

namespace {
constexpr float kTurretUnitRadToDeg = 57.29578f;
// The aim point lies this far below the target's health bar, and one unit nearer the turret's own side.
constexpr float kAimDrop = 2.34f;
constexpr float kAimNearer = 1.0f;

} // namespace

// Run-time state such as fireAngle, currentTarget and the timing list is visited along with the
// designer values; only ourAnimator_ is left out, as it can be looked up again.
void TurretUnit::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("icon", icon);
    v("unitName", unitName);
    v("unitDescription", unitDescription);
    v("cost", cost, ranges::kGold);
    v("scaleSize", scaleSize, ranges::kFactor);
    v("baseDamage", baseDamage, ranges::kDamage);
    v("damageVariant", damageVariant, ranges::kDamage);
    v("attackDistance", attackDistance, ranges::kDistance);
    v("attackSpeed", attackSpeed, ranges::kFactor);
    v("attackSounds", attackSounds);
    v("preAttackSounds", preAttackSounds);
    v("animationAngle", animationAngle, ranges::kAngle);
    v("projectile", projectile);
    v("initialSpawnPoint", initialSpawnPoint);
    v("projectileSpeed", projectileSpeed, ranges::kSpeed);
    v("attackEffect", attackEffect);
    v("rotate", rotate);
    v("rotatingObject", rotatingObject);
    v("fireAngle", fireAngle);
    v("currentTarget", currentTarget);
    v("targetLocation", targetLocation);
    v("attackingState", attackingState);
    v("livingState", livingState);
    v("startAttack", startAttack);
    v("timeBetweenAttacks", timeBetweenAttacks, ranges::kSeconds);
    v("elapsedTime", elapsedTime);
}

// The texts are the names that animation events send, so they must match the clips. The entries
// for virtual methods dispatch virtually: "Attack" on a multi-barrel turret runs its override.
void TurretUnit::DeclareOperations(OpTable<TurretUnit>& t) {
    t.Add("Attack", &TurretUnit::Attack);
    t.Add("PrepareAttack", &TurretUnit::PrepareAttack);
    t.Add("FinishedAttack", &TurretUnit::FinishedAttack);
    t.Add("FireProjectile", &TurretUnit::FireProjectile);
    t.Add("DPSTimer", &TurretUnit::DPSTimer);
}

void TurretUnit::Start() {
    Super::Start();
    transform().SetLocalScale({scaleSize, scaleSize, scaleSize});
    // The projectile template is shared: it takes the turret's scale in place.
    if (GameObject* shot = projectile.Get()) shot->transform().SetLocalScale(transform().localScale());
    // Called only for its side effect: it fills an empty rotatingObject with the turret itself.
    RotatingObject();
}

// Without game settings the full price applies. SellRefundGold builds on this value, so a turret
// refunds nothing while free building is on.
int TurretUnit::Cost() const {
    const GameSettings* settings = GameSettings::Instance();
    return settings && settings->allowFreeTurretBuild ? 0 : cost;
}

int TurretUnit::SellRefundGold() const {
    const GameSettings* settings = GameSettings::Instance();
    float ratio = settings ? settings->turretSaleRefundRatio : 0.5f;
    // The fraction is dropped: a cost of 75 at ratio 0.5 gives 37.5 and refunds 37.
    return SaturatingInt(static_cast<double>(ratio) * Cost());
}

// Writes the fallback back into the field, so after the first call rotatingObject is set even when
// the template left it empty.
GameObject& TurretUnit::RotatingObject() {
    if (!rotatingObject) rotatingObject = &gameObject();
    return *rotatingObject;
}

// Looked up on first use and then kept; while none is found, each call searches again.
Animator* TurretUnit::OurAnimator() {
    if (!ourAnimator_) ourAnimator_ = GetComponent<Animator>();
    return ourAnimator_.Get();
}

// A missing team or upgrade manager gives the neutral factor 1, so an unowned turret still has its
// plain attackDistance.
float TurretUnit::RangeBonus() const {
    const Team* t = team.Get();
    const UpgradeManager* research = t ? t->upgradeManager.Get() : nullptr;
    return research ? research->RangeBonus(ourUnitType) : 1.0f;
}

float TurretUnit::DamageBonus() const {
    const Team* t = team.Get();
    const UpgradeManager* research = t ? t->upgradeManager.Get() : nullptr;
    return research ? research->DamageBonus(ourUnitType) : 1.0f;
}

Vec3 TurretUnit::PointOf(const GameObject* o) const {
    return o ? o->transform().position() : transform().position();
}

// With a null target currentTarget is cleared, but targetLocation, the barrel's angle and a
// running attack stay as they were.
void TurretUnit::ActionUpdate(BaseUnit* target) {
    currentTarget = target;
    // The side's front line is always present (a unit or the base); without one there is nothing to aim at.
    if (!target) return;
    const Vec3 here = transform().position();
    const Vec3 there = target->transform().position();
    // Only the horizontal distance counts, measured to the target's front: turret at x 0, target
    // at x 6 with 1 unit of front space gives 5, just within a reach of 5.
    const float targetDistance = std::fabs(there.x - here.x) - target->ExtraFrontSpace();
    Vec3 aim = target->HealthBarPosition();
    // With the health bar at (10, 5) the player's turret aims at (9, 2.66) and the AI's at (11,
    // 2.66), since the AI fires towards smaller x.
    aim.x -= isAI() ? -kAimNearer : kAimNearer;
    aim.y -= kAimDrop;
    targetLocation = aim;
    AngleAtTarget(aim);
    // The state test keeps the trigger from being set again on every frame of a running attack.
    // Aiming above it goes on regardless, so the barrel follows the target during the attack.
    if (targetDistance <= Reach() && attackingState != AttackingState::Attacking) {
        attackingState = AttackingState::Attacking;
        if (Animator* animator = OurAnimator()) animator->SetTrigger("attack");
    }
}

void TurretUnit::ApplyAim(float radians, GameObject& part) {
    // The angle is mirrored for the AI before animationAngle is subtracted. With 30 degrees and an
    // animationAngle of 10, the player's turret gets 20 and the AI's -40.
    fireAngle = (isAI() ? -radians : radians) * kTurretUnitRadToDeg - animationAngle;
    const float e = isAI() ? 180.0f : 0.0f;
    part.transform().SetLocalEulerAngles({e, e, fireAngle});
}

void TurretUnit::AngleAtTarget(Vec3 p) {
    const float a = MathFunctions::GetAngle(PointOf(initialSpawnPoint.Get()), p);
    if (rotate) {
        ApplyAim(a, RotatingObject());
    } else {
        // A turret that does not rotate still records fireAngle, but its transform takes only the
        // fixed turn of its side.
        fireAngle = (isAI() ? -a : a) * kTurretUnitRadToDeg - animationAngle;
        const float e = isAI() ? 180.0f : 0.0f;
        transform().SetLocalEulerAngles({e, e, e});
    }
}

void TurretUnit::SpawnAttackEffect(const GameObject* where) {
    const GameObject* effect = attackEffect.Get();
    if (!effect) return;
    // The barrel's own turn already holds the side's mirroring (the AI's column is turned about y), so the
    // effect takes it as it is: turning it again for the AI would point the flash away from the player.
    world()->Instantiate(*effect, PointOf(where), RotatingObject().transform().rotation());
}

void TurretUnit::Attack() {
    PlaySound(attackSounds);
    SpawnAttackEffect(initialSpawnPoint.Get());
    FireProjectile();
}

// Each call makes a new roll from the match's random numbers. baseDamage 10, damageVariant 5 and a
// factor of 1.2 give 12 to 16.8, as the upper bound of the roll is excluded.
float TurretUnit::RollDamage() const {
    return DamageBonus() * static_cast<float>(baseDamage + Random::Current().Range(0, damageVariant));
}

void TurretUnit::FireProjectile() {
    LaunchFrom(initialSpawnPoint.Get());
}

void TurretUnit::LaunchFrom(const GameObject* muzzle, float turnRadians) {
    const GameObject* shot = projectile.Get();
    // Returns before the damage roll, so a turret without a template draws no random number.
    if (!shot) {
        Log::Warning("TurretUnit '" + unitName + "': no projectile template to fire");
        return;
    }
    const bool ai = isAI();
    const Vec3 from = PointOf(muzzle);
    GameObject* copy = world()->Instantiate(*shot, from, Quat::Euler(0, ai ? 180.0f : 0.0f, 0));
    // A shot never aims beyond the reach, though the reach is measured to the target's front.
    const float reach = Reach();
    const float x = transform().position().x;
    // Pulls in x only and keeps the height: a player's turret at x 10 with reach 5 and a target at
    // x 18 aims at x 15, an AI turret at x 5. The result is stored in targetLocation, so it also
    // holds for later barrels of the same volley until the next ActionUpdate.
    if (std::fabs(targetLocation.x - x) > reach)
        targetLocation = {x + (ai ? -reach : reach), targetLocation.y, 0};
    // Measured from this shot's own muzzle, not from the point used to aim the barrel, so shots
    // from different muzzles meet at the aim point when turnRadians is 0.
    const float r = MathFunctions::GetAngle(from, targetLocation) + turnRadians;
    const float damage = RollDamage();
    if (TurretProjectile* p = copy->GetComponent<TurretProjectile>()) {
        p->Setup(damage, this, ai, projectileSpeed, r);
    } else {
        Log::Warning("TurretUnit '" + unitName + "': projectile template '" + shot->name +
                     "' has no TurretProjectile");
    }
    copy->SetLayer(ProjectileLayer(ai));
}

void TurretUnit::FinishedAttack() {
    attackingState = AttackingState::Idle;
    livingState = LivingState::Idle;
}

void TurretUnit::PrepareAttack() {
    PlaySound(preAttackSounds);
}

void TurretUnit::DPSTimer() {
    const float now = static_cast<float>(Time::GameTime());
    // The first event only starts the clock. Events at 2.0, 3.0 and 4.5 seconds record 1.0 and
    // 1.5, an average of 1.25.
    if (!startAttack) {
        startAttack = true;
        elapsedTime = now;
        return;
    }
    // A second event at the same game time is ignored, so no zero interval lowers the average.
    if (now == elapsedTime) return;
    const float interval = now - elapsedTime;
    elapsedTime = now;
    Log::Info("Time taken: " + ToText(interval));
    timeBetweenAttacks.push_back(interval);
    float sum = 0;
    for (float t : timeBetweenAttacks)
        sum += t;
    const int count = static_cast<int>(timeBetweenAttacks.size());
    Log::Info("Total Time: " + ToText(sum) + " - Divided by: " + ToText(count));
    Log::Info(unitName + " average attack time: " + ToText(sum / static_cast<float>(count)));
}

std::string TurretUnit::DisplayAttackDamage() const {
    return std::to_string(baseDamage) + " - " + std::to_string(baseDamage + damageVariant);
}

} // namespace tf::game
