#pragma once
// Unit: the marching combat unit, base of every unit kind and of the generals' hero units. Its team hands it,
// once per frame, the friendly unit in front of it and the enemy front-line unit; from these it walks or
// stops, and it carries its own knock-back and stun motion. The kinds add the attack itself: the range test
// that starts it, the animation, and what the blow does when the clip's event reaches it.
//
// Animation contract (parameters set on the unit's Animator): float "speed", "idleSpeed", "attackSpeed",
// trigger "attack", "rangedAttack", "death", int "attackType"; the state hooks set int "deathType",
// "idleType" and float "deathSpeed". A parameter the controller lacks is skipped silently. Operations called
// by name from clip events are declared in DeclareOperations.
//
// Every hit raises didChangeHealth (the unit's health bar, created from `healthPrefab` above it, listens)
// and, with damage numbers on, asks its side for a floating number near the bar (Team::didAskDamageText).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/rules/units/BaseUnit.h"

namespace tf {
class Animator;
class GameObject;
} // namespace tf

namespace tf::game {

class Unit : public BaseUnit {
    TF_COMPONENT(Unit, BaseUnit)
public:
    enum class Status : int { BeingKnockedBack = 0, Stunned = 1, Sober = 2 };
    enum class AttackingState : int { Idle = 0, Walking = 1, Attacking = 2 };
    enum class LivingState : int { Idle = 0, Walking = 1, Dying = 2 };

    // Tint of a ghostly AI unit's skeleton.
    static constexpr Color kGhostColor{0.337f, 0.6588f, 0.854901f, 0.6055f};
    // The unit whose club may be swapped for the ghost variant, and the slot that holds it.
    static constexpr const char* kGhostClubUnitName = "@str:unit.clubman.name"; // the shown name's id
    static constexpr const char* kGhostClubSlot = "u01_masse";

    // --- Designer values of the template ---
    std::string icon; // sprite ("atlas/frame") on the spawn button and info panel
    std::string unitName;
    std::string unitDescription;
    float scaleSize = 0.5f;          // uniform scale of the unit's scene object
    Ref<GameObject> healthPrefab;    // the unit's health bar template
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
    std::string attackAnimationClip; // clip name in the unit's controller; only GetDPS reads its length
    std::string aiSkin;              // skin of the rig on the AI's side ("" keeps the template's)
    // Attachment shown in "u01_masse" by a ghostly Clubman on a 1-in-100 draw (asset data).
    std::string ghostClubAttachment;

    // --- Run-time state ---
    float baseWalkSpeed = 0; // template speeds recorded by Setup; restored after following a slower friend
    float baseWalkAnimationSpeed = 0;
    int health = 0;
    Ref<BaseUnit> currentTarget; // the enemy the current attack was started against
    UnitData ourData;            // starts empty (SetUnitData is an authoring operation)
    Ref<UpgradeManager> upgradeManager;
    float friendlyStopDistance = 5.3f;
    bool isDead = false; // set once, never cleared
    using DidChangeHealth = Event<float /*percentOfHealthLeft*/>;
    using DidStartDying = Event<>;
    DidChangeHealth didChangeHealth; // after a hit it survived: remaining health / starting health
    DidStartDying didStartDying;     // at its death, before the death animation
    Status status = Status::Sober;
    AttackingState attackingState = AttackingState::Idle;
    LivingState livingState = LivingState::Idle;
    float stunnedTimer = 0.8f;
    float slideSpeed = 1;
    float knockedBackPosition = 0; // x at which the current flight ends
    bool beingKnockedBack = false;
    float knockBackSpeed = 15;
    float startingHeight = 0; // y at initialization: the ground
    float newKnockBackDistance = 1;
    float startAttack = -1; // DPSTiming: time of the first call (-1: none yet)
    std::vector<float> timeBetweenAttacks;
    float elapsedTime = 0;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<Unit>& t);

    bool IsDead() const { return isDead; }
    int CurrentHealth() const { return health; }
    // The unit's Animator, looked up on first use and kept (null without one).
    Animator* OurAnimator();

    // Initialization before the first frame: scale, health bar, animation speed, AI health scaled by the
    // difficulty, ground height, the ghost look.
    void Start() override;

    // --- BaseUnit overrides ---
    UnitData Data() const override { return ourData; }
    void Setup(Team* newTeam, UpgradeManager* newUpgradeManager) override;
    // Counter bonus (x1.5 when the sender's type beats ours), truncated, then ProcessDamage.
    void TakeDamage(float damageDealt, BaseUnit* sender) override;
    // Team notified with the damage before armour; armour division (truncated); health; number; death.
    void ProcessDamage(int damage, bool isCritStrike, BaseUnit* sender) override;
    // Health drops by the damage: no bonus, no armour, no team notification. A kill tells the spell.
    void TakeWorldDamage(int damage, BaseSpell* senderSpell) override;
    // Once: OnDeath, then the team's didUnitDie.
    void Death(BaseUnit* killerUnit) override;
    // OnDeath only; no didUnitDie for spell kills.
    void DeathFromWorld() override { OnDeath(); }
    float ExtraFollowSpace() const override { return extraFollowSpace; }
    // A unit answers its follow space here too: an enemy measuring its distance subtracts that.
    float ExtraFrontSpace() const override { return extraFollowSpace; }
    float EnemyStopDistance() const override { return enemyStopDistance; }
    // The health bar's position; (0, 0, 0) with a log line while the bar does not exist.
    Vec3 HealthBarPosition() const override;
    // The object made from `healthPrefab` (null before Start or without a template).
    GameObject* HealthBarObject() const { return healthBarObject_.Get(); }

    // --- Virtual operations of a unit, in slot order ---
    // The per-frame step, called by the team in army order (the unit in front has already moved).
    virtual void ActionUpdate(Unit* friendlyInFront, BaseUnit* target);
    virtual void HandleWalking(Unit* friendlyInFront, float FIFDistance, float FIFStopSpace,
                               float targetDistance);
    // The kinds start their attacks here (range test, not already attacking).
    virtual void HandleAttack(BaseUnit* /*target*/, float /*targetDistance*/) {}
    virtual void ActionUpdate2(BaseUnit* /*friendlyInFront*/, BaseUnit* /*target*/) {}
    // Marks the unit dead, plays the death animation, tells the health bar. The kinds add sounds and effects.
    virtual void OnDeath();
    virtual void OnSpawn() {}
    // The blow of the kinds whose clips call DealDamage.
    virtual void Attack(BaseUnit* /*target*/) {}
    // Animation event: Attack(currentTarget).
    virtual void DealDamage();
    // Leaving the attack state: attackingState and livingState become Idle.
    virtual void FinishedAttack();
    virtual void StartWalking();
    // Stops; "speed" is zeroed unless an attack animation runs; "idleSpeed" drawn anew.
    virtual void StartIdling(bool isAttacking);
    virtual void StartAttackAnimation() {}
    virtual void StartMeleeAttackAnimation() {}
    virtual void StartRangedAttackAnimation() {}
    // Entering an attack state.
    virtual void AttackAnimationStarted() {}
    virtual void SetHealth(int amount) { startingHealth = amount; }
    // "UNKNOWN" here; the kinds answer DPS(baseDamage, damageVariant, attackSpeed).
    virtual std::string GetDPS();
    // Animation events.
    virtual void PrepareAttack() {}
    virtual void Attack() {}
    virtual void Bored() {}
    virtual void DeathThudStrong() {}
    virtual void DeathThudWeak() {}
    // A Special unit shakes the screen (0.3 s, 0.18); others do nothing.
    virtual void FrontLeftFootstep();
    virtual void FrontRightFootstep();

    // --- Other animation events (nothing) ---
    void BackLeftFootstep() {}
    void BackRightFootstep() {}
    void WalkLoopEnd() {}
    void IdleLoopEnd() {}
    // The art's walk clips call "Footstep" (light feet, "left"/"right") and "FootstepHeavy" (heavy feet): the
    // back and front footsteps respectively.
    void Footstep(const std::string& side);
    void FootstepHeavy(const std::string& side);

    void ForceToIdle() { StartIdling(false); }

    // Knock-back: always towards decreasing x, a hop, a flight, then a short stun slide. Nothing when dead.
    void KnockBack(float knockBackDistance);
    void KnockBack(float knockBackDistance, float stunTime);
    // KnockBack(distance, 0.4) after `delay` seconds; a second call before then replaces the distance.
    void KnockBackOnDelay(float knockBackDistance, float delay);
    void StartKnockBackFromDelay();

    // Display and diagnostics.
    std::string DPS(float baseDamage, float damageVariant, float attackSpeed);
    void DPSTiming();

protected:
    // Sets an animation parameter when the unit has an Animator whose controller has it (else nothing).
    void AnimSetFloat(const char* name, float value);
    void AnimSetInteger(const char* name, int value);
    void AnimSetTrigger(const char* name);
    void AnimResetTrigger(const char* name);
    // Playback speed of the Animator.
    void AnimSetSpeed(float value);
    // The floating number for a hit at the health bar (only when switched on and the bar exists).
    void ShowDamageNumber(int damage, bool isCritStrike, bool fromTurret);
    void UpdateHealthBar();
    // Moves along the side's direction by walkSpeed x frame time (only while Walking).
    void Move(float dt);
    // The shared blow damage: DamageBonus(type) x (baseDamage + r), r from 0 to damageVariant - 1.
    float SharedDamage(int baseDamage, int damageVariant);
    // The kinds' summary record (SetUnitData) from the template's fields and the kind's attack values.
    UnitData KindData(float attackSpeed, int baseDamage, int numberOfAttacks) const;
    // "12 - 18" for baseDamage 12 and damageVariant 6.
    static std::string DamageRangeText(int baseDamage, int damageVariant);
    // Whether an AI unit of a ghostly side takes the ghost look at its start (a general's hero does not).
    virtual bool TakesGhostLook() const { return true; }
    // A random hit reaction of `effects`, created at `position` with the unit's rotation, attached to it;
    // none in a run that draws nothing (Application::DrawsNothing).
    void SpawnHitReaction(const std::vector<Ref<GameObject>>& effects, Vec3 position);

private:
    void KnockBackFlightStep(float dt);
    void StunStep(float dt);
    void ApplyGhostLook();
    Ref<Animator> animator_;
    bool animatorLooked_ = false;
    Ref<GameObject> healthBarObject_; // the created health bar object (aimed at even without a HealthBar)
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::Unit::Status, {"BeingKnockedBack", 0}, {"Stunned", 1}, {"Sober", 2})
TF_ENUM_NAMES(tf::game::Unit::AttackingState, {"Idle", 0}, {"Walking", 1}, {"Attacking", 2})
TF_ENUM_NAMES(tf::game::Unit::LivingState, {"Idle", 0}, {"Walking", 1}, {"Dying", 2})
