#pragma once
// Unit: the marching combat unit, base of every unit kind and of the generals' hero units. Its team hands it,
// once per frame, the friendly unit in front of it and the enemy front-line unit; from these it walks or
// stops, and it carries its own knock-back and stun motion. The kinds add the attack itself.
//
// Not here yet (wired when the pieces exist): the health bar and floating damage numbers, the animation
// parameters ("speed", "idleSpeed", trigger "death"), the ghost look, spell damage (TakeWorldDamage).
#include <string>

#include "game/units/BaseUnit.h"

namespace tf::game {

class Unit : public BaseUnit {
    TF_COMPONENT(Unit, BaseUnit)
public:
    enum class Status : int { BeingKnockedBack = 0, Stunned = 1, Sober = 2 };
    enum class AttackingState : int { Idle = 0, Walking = 1, Attacking = 2 };
    enum class LivingState : int { Idle = 0, Walking = 1, Dying = 2 };

    // --- Designer values of the template ---
    std::string unitName;
    std::string unitDescription;
    float scaleSize = 0.5f;          // uniform scale of the unit's scene object
    float healthBarHeightChange = 0; // extra height of the health bar above the unit
    int startingHealth = 0;          // full health before difficulty scaling
    int cost = 0;                    // gold price; also the kill reward
    int populationSpace = 0;
    float spawnTime = 0;          // seconds in the spawn queue
    float walkSpeed = 0;          // world units per second
    float walkAnimationSpeed = 0; // animation "speed" while walking
    float enemyStopDistance = 5;  // stops when the enemy front is nearer than this
    float extraFollowSpace = 0;
    float extraFrontSpace = 0;
    float deathAnimationTime = 3.5f; // seconds a body stays before the team removes it
    int numberOfWalkAnimations = 1;
    int numberOfIdleAnimations = 1;
    int numberOfDeathAnimations = 1;

    // --- Run-time state ---
    float baseWalkSpeed = 0; // template speeds recorded by Setup; restored after following a slower friend
    float baseWalkAnimationSpeed = 0;
    int health = 0;
    Ref<BaseUnit> currentTarget;
    Ref<UpgradeManager> upgradeManager;
    float friendlyStopDistance = 5.3f;
    bool isDead = false;
    Status status = Status::Sober;
    AttackingState attackingState = AttackingState::Idle;
    LivingState livingState = LivingState::Idle;
    float stunnedTimer = 0.8f;
    float slideSpeed = 1;
    float knockedBackPosition = 0;
    bool beingKnockedBack = false;
    float knockBackSpeed = 15;
    float startingHeight = 0;
    float newKnockBackDistance = 1;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<Unit>& t);

    bool IsDead() const { return isDead; }
    int CurrentHealth() const { return health; }

    // Initialization before the first frame: scale, AI health scaled by the difficulty, ground height.
    void Start() override;

    void Setup(Team* newTeam, UpgradeManager* newUpgradeManager, Component* newDamageTextManager) override;
    // Counter bonus (Infantry beats Support, Support beats AntiArmor, AntiArmor beats Armor, Armor beats
    // Infantry: x1.5, truncated), then ProcessDamage.
    void TakeDamage(float damageDealt, BaseUnit* sender) override;
    // Armour division, health, death.
    void ProcessDamage(int damage, bool isCritStrike, BaseUnit* sender) override;
    void Death(BaseUnit* killerUnit) override;
    void DeathFromWorld() override { OnDeath(); }
    float ExtraFollowSpace() const override { return extraFollowSpace; }
    // A unit answers its follow space here too: an enemy measuring its distance subtracts that.
    float ExtraFrontSpace() const override { return extraFollowSpace; }
    float EnemyStopDistance() const override { return enemyStopDistance; }

    // The per-frame step, called by the team in army order (the unit in front has already moved).
    virtual void ActionUpdate(Unit* friendlyInFront, BaseUnit* target);
    virtual void HandleWalking(Unit* friendlyInFront, float FIFDistance, float FIFStopSpace,
                               float targetDistance);
    virtual void HandleAttack(BaseUnit* /*target*/, float /*targetDistance*/) {}
    virtual void OnDeath();
    virtual void FinishedAttack();
    virtual void StartWalking();
    virtual void StartIdling(bool isAttacking);
    virtual void SetHealth(int amount) { startingHealth = amount; }
    void ForceToIdle() { StartIdling(false); }

    // Knock-back: always towards decreasing x, a hop, a flight, then a short stun slide.
    void KnockBack(float knockBackDistance);
    void KnockBack(float knockBackDistance, float stunTime);
    // KnockBack(distance, 0.4) after `delay` seconds; a second call before then replaces the distance.
    void KnockBackOnDelay(float knockBackDistance, float delay);
    void StartKnockBackFromDelay();

private:
    void KnockBackFlightStep(float dt);
    void StunStep(float dt);
    void Move(float dt);
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::Unit::Status, {"BeingKnockedBack", 0}, {"Stunned", 1}, {"Sober", 2})
TF_ENUM_NAMES(tf::game::Unit::AttackingState, {"Idle", 0}, {"Walking", 1}, {"Attacking", 2})
TF_ENUM_NAMES(tf::game::Unit::LivingState, {"Idle", 0}, {"Walking", 1}, {"Dying", 2})
