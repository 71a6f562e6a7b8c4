/*
 * Runs a fighting unit: its walk in the lane, damage and death, and the knock-back with its stun.
 * Setup gives it a team and its base speeds, Start derives health and spacing, then ActionUpdate
 * drives it frame by frame. The status field picks the path: a knock-back moves it from
 * BeingKnockedBack to Stunned and back to Sober, and attacking and walking happen only outside the
 * first two. Damage goes from TakeDamage through ProcessDamage to Death, with the team told along
 * the way.
 */
#include "game/units/Unit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/Team.h"
#include "game/core/UpgradeManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Unit)

namespace {
using UnitType = GlobalVariables::UnitType;

// The receiver type an attacker type beats, or -1 when the attacker never gets the bonus.
int BeatenBy(UnitType attacker) {
    // The bonuses form a ring: Support beats AntiArmor, AntiArmor beats Armor, Armor beats
    // Infantry, Infantry beats Support.
    switch (attacker) {
    case UnitType::Support:
        return static_cast<int>(UnitType::AntiArmor);
    case UnitType::Infantry:
        return static_cast<int>(UnitType::Support);
    case UnitType::AntiArmor:
        return static_cast<int>(UnitType::Armor);
    case UnitType::Armor:
        return static_cast<int>(UnitType::Infantry);
    default:
        return -1;
    }
}
} // namespace

void Unit::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("unitName", unitName);
    v("unitDescription", unitDescription);
    v("scaleSize", scaleSize);
    v("healthBarHeightChange", healthBarHeightChange);
    v("startingHealth", startingHealth);
    v("cost", cost);
    v("populationSpace", populationSpace);
    v("spawnTime", spawnTime);
    v("walkSpeed", walkSpeed);
    v("walkAnimationSpeed", walkAnimationSpeed);
    v("enemyStopDistance", enemyStopDistance);
    v("extraFollowSpace", extraFollowSpace);
    v("extraFrontSpace", extraFrontSpace);
    v("deathAnimationTime", deathAnimationTime);
    v("numberOfWalkAnimations", numberOfWalkAnimations);
    v("numberOfIdleAnimations", numberOfIdleAnimations);
    v("numberOfDeathAnimations", numberOfDeathAnimations);
    v("baseWalkSpeed", baseWalkSpeed);
    v("baseWalkAnimationSpeed", baseWalkAnimationSpeed);
    v("health", health);
    v("currentTarget", currentTarget);
    v("upgradeManager", upgradeManager);
    v("friendlyStopDistance", friendlyStopDistance);
    v("isDead", isDead);
    v("status", status);
    v("attackingState", attackingState);
    v("livingState", livingState);
    v("stunnedTimer", stunnedTimer);
    v("slideSpeed", slideSpeed);
    v("knockedBackPosition", knockedBackPosition);
    v("beingKnockedBack", beingKnockedBack);
    v("knockBackSpeed", knockBackSpeed);
    v("startingHeight", startingHeight);
    v("newKnockBackDistance", newKnockBackDistance);
}

void Unit::DeclareOperations(OpTable<Unit>& t) {
    // Invoke refers to this operation by its string, so the name here and the one in
    // KnockBackOnDelay must change together.
    t.Add("StartKnockBackFromDelay", &Unit::StartKnockBackFromDelay);
    t.Add("FinishedAttack", &Unit::FinishedAttack);
}

void Unit::Start() {
    if (numberOfWalkAnimations < 1) numberOfWalkAnimations = 1;
    if (numberOfIdleAnimations < 1) numberOfIdleAnimations = 1;
    // ExtraFrontSpace() and ExtraFollowSpace() return the base fields, so the unit's own values
    // are copied there.
    ourExtraFrontSpace = extraFrontSpace;
    ourExtraFollowSpace = extraFollowSpace;
    // Set before the bar height is computed, because lossyScale() includes it.
    transform().SetLocalScale({scaleSize, scaleSize, scaleSize});
    // The health bar sits at scale.y x 11.1 above the feet (the bar itself is wired when HealthBar exists).
    float h = transform().lossyScale().y * 11.1f + healthBarHeightChange;
    healthBarLocation = transform().position() + Vec3{0, h, 0};
    StartIdling(false);
    if (isAI()) {
        // The bonus is written into startingHealth too, so full health and current health agree; a
        // second Start would apply it again. The product is truncated: 101 with a bonus of 1.5
        // gives 151. The team must already be set, or the unit counts as the player's.
        startingHealth =
            static_cast<int>(static_cast<float>(startingHealth) * GlobalVariables::difficultyBonus);
        health = startingHealth;
    } else {
        health = startingHealth;
    }
    // The ground level that a knock-back lands on.
    startingHeight = transform().position().y;
}

void Unit::Setup(Team* newTeam, UpgradeManager* newUpgradeManager, Component* newDamageTextManager) {
    Super::Setup(newTeam, newUpgradeManager, newDamageTextManager);
    upgradeManager = newUpgradeManager;
    // Saved before HandleWalking can slow walkSpeed to match a friend ahead; calling Setup on a
    // slowed unit would make the slower speed its base.
    baseWalkSpeed = walkSpeed;
    baseWalkAnimationSpeed = walkAnimationSpeed;
}

void Unit::TakeDamage(float damageDealt, BaseUnit* sender) {
    float m = 1.0f;
    if (sender && BeatenBy(sender->ourUnitType) == static_cast<int>(ourUnitType)) m = 1.5f;
    // Truncated to a whole number: 15 damage from Support against AntiArmor is 22.5 and counts as
    // 22. Damage without a sender gets no bonus.
    ProcessDamage(static_cast<int>(m * damageDealt), m > 1.0f, sender);
}

void Unit::ProcessDamage(int damage, bool isCritStrike, BaseUnit* sender) {
    // The team hears of the hit before armour and before health drops. With 22 damage and an
    // armour bonus of 1.25, it is told 22 while the unit loses 17.
    Super::ProcessDamage(damage, isCritStrike, sender);
    float armor = upgradeManager ? upgradeManager->ArmorBonus(ourUnitType) : 1.0f;
    damage = static_cast<int>(static_cast<float>(damage) / armor);
    health -= damage;
    // The floating number and the health bar ratio are wired when DamageTextManager and HealthBar exist.
    if (health <= 0) Death(sender);
}

void Unit::Death(BaseUnit* killerUnit) {
    // Later hits on a dead unit still reach Death; this keeps the team from being told twice.
    // OnDeath sets the flag before the team is notified, so a nested call also stops here.
    if (isDead) return;
    OnDeath();
    Super::Death(killerUnit);
}

void Unit::OnDeath() {
    isDead = true;
    walkAnimationSpeed = baseWalkAnimationSpeed;
}

void Unit::FinishedAttack() {
    attackingState = AttackingState::Idle;
    livingState = LivingState::Idle;
}

void Unit::StartWalking() {
    livingState = LivingState::Walking;
}

void Unit::StartIdling(bool isAttacking) {
    (void)isAttacking; // only decides whether the animation "speed" is zeroed (wired with the animator)
    livingState = LivingState::Idle;
}

void Unit::ActionUpdate(Unit* friendlyInFront, BaseUnit* target) {
    float dt = Time::DeltaTime();
    // Knock-back and stun come before the isDead check, so a unit killed in mid-air still lands
    // and finishes its slide.
    if (status == Status::BeingKnockedBack) {
        KnockBackFlightStep(dt);
        return;
    }
    if (status == Status::Stunned) {
        StunStep(dt);
        return;
    }
    if (isDead) return;
    float x = transform().position().x;
    float targetDistance =
        target ? std::fabs(target->transform().position().x - x) - target->ExtraFrontSpace() : 1;
    float FIFDistance = friendlyInFront ? std::fabs(friendlyInFront->transform().position().x - x) : 0;
    // The gap to keep, for example 1 + 0.5 + 0.2 = 1.7 from the stop distance, the friend's follow
    // space and our front space. Distances use x only, so height does not matter.
    float FIFStopSpace =
        friendlyInFront ? friendlyStopDistance + friendlyInFront->ExtraFollowSpace() + ourExtraFrontSpace : 1;
    HandleAttack(target, targetDistance);
    HandleWalking(friendlyInFront, FIFDistance, FIFStopSpace, targetDistance);
}

void Unit::HandleWalking(Unit* friendlyInFront, float FIFDistance, float FIFStopSpace, float targetDistance) {
    // A distance of 0 stands for no friend ahead, and then the enemy distance decides.
    if (FIFDistance > 0) {
        if (FIFDistance > FIFStopSpace) {
            if (livingState != LivingState::Walking) StartWalking();
        } else {
            if (livingState == LivingState::Walking) {
                StartIdling(false);
                // Speeds are adjusted only at the moment of stopping. A unit of speed 2 behind one
                // of 1.5 takes 1.5, so it does not keep running up and halting; if the friend
                // ahead is no longer slower, the base speed returns.
                if (friendlyInFront->walkSpeed < walkSpeed) {
                    walkSpeed = friendlyInFront->walkSpeed;
                    walkAnimationSpeed = friendlyInFront->walkAnimationSpeed;
                } else if (walkSpeed != baseWalkSpeed) {
                    walkSpeed = baseWalkSpeed;
                    walkAnimationSpeed = baseWalkAnimationSpeed;
                }
            }
            return;
        }
    } else {
        if (targetDistance >= enemyStopDistance) {
            walkSpeed = baseWalkSpeed;
            walkAnimationSpeed = baseWalkAnimationSpeed;
            if (livingState != LivingState::Walking) StartWalking();
        } else {
            StartIdling(true);
            return;
        }
    }
    Move(Time::DeltaTime());
}

void Unit::Move(float dt) {
    if (livingState != LivingState::Walking) return;
    Vec3 p = transform().position();
    // The AI's side walks towards lower x, the other side towards higher x.
    p.x += (isAI() ? -1.0f : 1.0f) * walkSpeed * dt;
    transform().SetPosition(p);
}

void Unit::KnockBack(float knockBackDistance) {
    KnockBack(knockBackDistance, 0.1f);
}

void Unit::KnockBack(float knockBackDistance, float stunTime) {
    if (isDead) return;
    Random& rng = Random::Current();
    float r = knockBackDistance + rng.Range(-0.3f, 0.4f);
    Vec3 p = transform().position();
    // For r = 2 the flight ends 2 units lower in x, starts at speed 10 plus a random part, and is
    // lifted by about 0.67. startingHeight is left alone, so a second hit in mid-air still lands
    // on the ground.
    knockedBackPosition = p.x - r;
    knockBackSpeed = 5 * r + rng.Range(-0.2f, 0.8f);
    p.y += r / 3 + rng.Range(-0.4f, 0.4f);
    transform().SetPosition(p);
    status = Status::BeingKnockedBack;
    beingKnockedBack = true;
    stunnedTimer = stunTime;
    slideSpeed = 1;
}

void Unit::KnockBackOnDelay(float knockBackDistance, float delay) {
    // There is one slot for the distance, so a second call before the first has fired replaces the
    // distance for both.
    newKnockBackDistance = knockBackDistance;
    Invoke("StartKnockBackFromDelay", delay);
}

void Unit::StartKnockBackFromDelay() {
    KnockBack(newKnockBackDistance, 0.4f);
}

void Unit::KnockBackFlightStep(float dt) {
    Vec3 p = transform().position();
    float y0 = p.y;
    // The speed drops by 2 per second, so a short push can run out early: at r = 0.1 and speed 0.5
    // it covers only about 0.06. The descent uses a third of the speed, matching the lift of a
    // third of the distance.
    knockBackSpeed -= 2 * dt;
    p.x -= knockBackSpeed * dt;
    if (y0 > startingHeight) p.y -= knockBackSpeed / 3 * dt;
    // A flight whose speed runs out before it reaches its end would turn back and never land: it lands
    // where it is instead.
    if (p.x <= knockedBackPosition || knockBackSpeed <= 0) {
        p.y = startingHeight;
        transform().SetPosition(p);
        Log::Info("Knocking back");
        beingKnockedBack = false;
        status = Status::Stunned;
        return;
    }
    transform().SetPosition(p);
}

void Unit::StunStep(float dt) {
    stunnedTimer -= dt;
    // The slide starts at speed 1 and slows by 1 per second, about 0.32 units over a 0.4 s stun. A
    // stun longer than 1 s would turn it negative and reverse the slide.
    slideSpeed -= dt;
    Vec3 p = transform().position();
    p.x -= slideSpeed * dt;
    transform().SetPosition(p);
    if (stunnedTimer <= 0) {
        status = Status::Sober;
        stunnedTimer = 1;
    }
}

} // namespace tf::game
