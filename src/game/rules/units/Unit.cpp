/*
 * Runs a combat unit from its first frame to its death. Setup records the base walking speeds and
 * must come before ActionUpdate, which each frame runs either the flight, the stun, or the attack
 * and walking steps, as chosen by status. Ordinary hits pass from TakeDamage through ProcessDamage
 * to Death, while spell damage takes the shorter way through TakeWorldDamage; both ways end in
 * OnDeath. Damage rolls and knock-back draw from Random::Current(), whereas idle speed, hit
 * effects and number scatter draw from CosmeticRandom, so looks do not disturb the battle's random
 * sequence.
 */
#include "game/rules/units/Unit.h"

#include <cmath>
#include <numeric>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/NumberFormat.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/spells/BaseSpell.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Unit)

void Unit::VisitFields(FieldVisitor& v) {
    // Run-time state such as health, status and the knock-back values is visited along with the
    // template's values. The Animator, the created health bar and the DPSTiming measurements are
    // not.
    Super::VisitFields(v);
    v("icon", icon);
    v("unitName", unitName);
    v("unitDescription", unitDescription);
    v("scaleSize", scaleSize, ranges::kFactor);
    v("healthPrefab", healthPrefab);
    v("healthBarHeightChange", healthBarHeightChange, ranges::kOffset);
    v("startingHealth", startingHealth, ranges::kHealth);
    v("cost", cost, ranges::kGold);
    v("populationSpace", populationSpace, ranges::kPopulation);
    v("spawnTime", spawnTime, ranges::kSeconds);
    v("walkSpeed", walkSpeed, ranges::kWalkSpeed);
    v("walkAnimationSpeed", walkAnimationSpeed, ranges::kFactor);
    v("enemyStopDistance", enemyStopDistance, ranges::kDistance);
    v("extraFollowSpace", extraFollowSpace, ranges::kDistance);
    v("extraFrontSpace", extraFrontSpace, ranges::kDistance);
    v("deathAnimationTime", deathAnimationTime, ranges::kSeconds);
    v("numberOfWalkAnimations", numberOfWalkAnimations, ranges::kCount);
    v("numberOfIdleAnimations", numberOfIdleAnimations, ranges::kCount);
    v("numberOfDeathAnimations", numberOfDeathAnimations, ranges::kCount);
    v("attackAnimationClip", attackAnimationClip);
    v("aiSkin", aiSkin);
    v("ghostClubAttachment", ghostClubAttachment);
    v("baseWalkSpeed", baseWalkSpeed, ranges::kWalkSpeed);
    v("baseWalkAnimationSpeed", baseWalkAnimationSpeed);
    v("health", health, ranges::kHealth);
    v("currentTarget", currentTarget);
    v("upgradeManager", upgradeManager);
    v("friendlyStopDistance", friendlyStopDistance, ranges::kDistance);
    v("isDead", isDead);
    v("status", status);
    v("attackingState", attackingState);
    v("livingState", livingState);
    v("stunnedTimer", stunnedTimer);
    v("slideSpeed", slideSpeed);
    v("knockedBackPosition", knockedBackPosition);
    v("beingKnockedBack", beingKnockedBack);
    v("knockBackSpeed", knockBackSpeed, ranges::kSpeed);
    v("startingHeight", startingHeight);
    v("newKnockBackDistance", newKnockBackDistance);
}

void Unit::DeclareOperations(OpTable<Unit>& t) {
    // This name must stay the same as the string KnockBackOnDelay passes to Invoke.
    t.Add("StartKnockBackFromDelay", &Unit::StartKnockBackFromDelay);
    t.Add("FinishedAttack", &Unit::FinishedAttack);
    t.Add("PrepareAttack", [](Unit& u, const OpArg&) { u.PrepareAttack(); });
    // Calls the Attack overload without a target. The blow against currentTarget goes through
    // "DealDamage" instead.
    t.Add("Attack", [](Unit& u, const OpArg&) { u.Attack(); });
    t.Add("DealDamage", [](Unit& u, const OpArg&) { u.DealDamage(); });
    t.Add("Bored", [](Unit& u, const OpArg&) { u.Bored(); });
    t.Add("DeathThudStrong", [](Unit& u, const OpArg&) { u.DeathThudStrong(); });
    t.Add("DeathThudWeak", [](Unit& u, const OpArg&) { u.DeathThudWeak(); });
    t.Add("FrontLeftFootstep", [](Unit& u, const OpArg&) { u.FrontLeftFootstep(); });
    t.Add("FrontRightFootstep", [](Unit& u, const OpArg&) { u.FrontRightFootstep(); });
    t.Add("BackLeftFootstep", &Unit::BackLeftFootstep);
    t.Add("BackRightFootstep", &Unit::BackRightFootstep);
    t.Add("WalkLoopEnd", &Unit::WalkLoopEnd);
    t.Add("IdleLoopEnd", &Unit::IdleLoopEnd);
    t.Add("DPSTiming", &Unit::DPSTiming);
    t.Add("Footstep", [](Unit& u, const OpArg& a) { u.Footstep(a.AsString()); });
    t.Add("FootstepHeavy", [](Unit& u, const OpArg& a) { u.FootstepHeavy(a.AsString()); });
}

Animator* Unit::OurAnimator() {
    // The search runs on first use, and again whenever the reference is empty while the unit has a
    // game object, so an Animator added or replaced later is still found.
    if (!animatorLooked_ || (!animator_ && HasGameObject())) {
        animatorLooked_ = true;
        animator_ = gameObject().GetComponentInChildren<Animator>(true);
    }
    return animator_.Get();
}

// --- Animation parameters ----------------------------------------------------------------------------

namespace {
// A null Animator, a missing controller and an unknown name all give false, so the setters below
// need no null test of their own.
bool HasParam(Animator* a, const char* name) {
    const AnimatorController* c = a ? a->Controller() : nullptr;
    return c && c->FindParameter(name) >= 0;
}
} // namespace

void Unit::AnimSetFloat(const char* name, float value) {
    Animator* a = OurAnimator();
    if (HasParam(a, name)) a->SetFloat(name, value);
}
void Unit::AnimSetInteger(const char* name, int value) {
    Animator* a = OurAnimator();
    if (HasParam(a, name)) a->SetInteger(name, value);
}
void Unit::AnimSetTrigger(const char* name) {
    Animator* a = OurAnimator();
    if (HasParam(a, name)) a->SetTrigger(name);
}
void Unit::AnimResetTrigger(const char* name) {
    Animator* a = OurAnimator();
    if (HasParam(a, name)) a->ResetTrigger(name);
}
// Sets the Animator's own speed member, not the "speed" parameter that StartWalking and
// StartIdling write, so no parameter check is needed.
void Unit::AnimSetSpeed(float value) {
    if (Animator* a = OurAnimator()) a->speed = value;
}

// --- Initialization ------------------------------------------------------------------------------------

void Unit::Start() {
    if (numberOfWalkAnimations < 1) numberOfWalkAnimations = 1;
    if (numberOfIdleAnimations < 1) numberOfIdleAnimations = 1;
    // ActionUpdate reads this copy for the unit's own front space, because ExtraFrontSpace()
    // answers the follow space.
    ourExtraFrontSpace = extraFrontSpace;
    ourExtraFollowSpace = extraFollowSpace;
    // The scale must be set before the bar's height is worked out from lossyScale. With scaleSize
    // 0.5, unscaled parents and no height change, the bar sits 0.5 x 11.1 = 5.55 above the unit.
    transform().SetLocalScale({scaleSize, scaleSize, scaleSize});

    // The health bar sits at scale.y x 11.1 above the feet.
    const float h = transform().lossyScale().y * 11.1f + healthBarHeightChange;
    const Vec3 barPosition = transform().position() + Vec3{0, h, 0};
    // The bar is created as a child of the unit. Without a template healthBarObject_ stays null,
    // and ShowDamageNumber then shows nothing.
    if (GameObject* prefab = healthPrefab.Get()) {
        GameObject* bar = World::Current()->Instantiate(*prefab, barPosition, Quat::Identity(), &transform());
        healthBarObject_ = bar;
    }
    healthBarLocation = barPosition;

    AnimSetSpeed(walkAnimationSpeed);
    StartIdling(false);

    if (isAI()) {
        // startingHealth itself is scaled, not only health, so the ratio sent by UpdateHealthBar
        // still starts from a full bar. With a bonus of 1.5, 100 becomes 150 for both.
        startingHealth =
            SaturatingInt(static_cast<double>(startingHealth) * GlobalVariables::difficultyBonus);
        health = startingHealth;
    } else {
        health = startingHealth;
    }
    // Knock-back flights land at this height, so it must be recorded while the unit stands on the
    // ground.
    startingHeight = transform().position().y;
    if (isAI() && !aiSkin.empty())
        if (SkeletonRenderer* rig = gameObject().GetComponentInChildren<SkeletonRenderer>(true))
            rig->SetSkin(aiSkin);
    ApplyGhostLook();
}

void Unit::ApplyGhostLook() {
    Team* t = team.Get();
    // Only an AI unit whose team has beGhosts set goes on, and a kind can opt out by overriding
    // TakesGhostLook.
    if (!isAI() || !t || !t->beGhosts || !TakesGhostLook()) return;
    SkeletonRenderer* skeleton = gameObject().GetComponentInChildren<SkeletonRenderer>(true);
    // The name is tested first, so other units make no draw. Range(0, 100) gives 0 to 99, which
    // makes 99 a one in a hundred chance.
    if (unitName == kGhostClubUnitName && CosmeticRandom::Current().Range(0, 100) == 99 && skeleton &&
        !ghostClubAttachment.empty())
        skeleton->SetAttachment(kGhostClubSlot, ghostClubAttachment);
    if (skeleton) skeleton->SetColor(kGhostColor);
    GameObject* smokeTemplate = t->GhostSmoke.Get();
    if (!smokeTemplate) return;
    // Created as a child of the unit, at its position and rotation.
    GameObject* smoke = World::Current()->Instantiate(*smokeTemplate, transform().position(),
                                                      transform().rotation(), &transform());
    ParticleSystem* particles = smoke->GetComponentInChildren<ParticleSystem>(true);
    if (!particles) return;
    // The smoke rises from the rig's outline: a random point inside a random drawn part.
    Ref<SkeletonRenderer> rig = skeleton;
    // The source outlives this call, so it holds a Ref and looks the skeleton up each time,
    // answering false once it is gone. The outline vector is kept between calls to reuse its
    // memory.
    particles->SetEmitPointSource([rig, outline = std::vector<Vec3>{}](Random& rng, Vec2& out) mutable {
        SkeletonRenderer* r = rig.Get();
        if (!r) return false;
        outline.clear();
        r->CollectOutline(outline);
        // The outline is read as groups of four corners. With fewer than four points there is no
        // part to choose, and the integer draw below would have an empty range.
        if (outline.size() < 4) return false;
        // Picks the first corner of a random group: 12 points make 3 groups, so the draw is 0 to 2
        // and the index 0, 4 or 8.
        const size_t quad = static_cast<size_t>(rng.Range(0, static_cast<int>(outline.size() / 4))) * 4;
        const float s = rng.Range(0.0f, 1.0f), u = rng.Range(0.0f, 1.0f);
        // The point a lies on the edge from corner 0 to 1 and b at the same share s of the edge
        // from 3 to 2; p then lies between them. For corners (0,0), (0,1), (1,1), (1,0) with s 0.5
        // and u 0.25, p is (0.25, 0.5).
        const Vec3 a = outline[quad] + (outline[quad + 1] - outline[quad]) * s;
        const Vec3 b = outline[quad + 3] + (outline[quad + 2] - outline[quad + 3]) * s;
        const Vec3 p = a + (b - a) * u;
        out = {p.x, p.y};
        return true;
    });
    // Stopped and played again only after the point source is set, so the restarted smoke uses it.
    particles->Stop(true);
    particles->Play();
}

void Unit::Setup(Team* newTeam, UpgradeManager* newUpgradeManager) {
    Super::Setup(newTeam, newUpgradeManager);
    upgradeManager = newUpgradeManager;
    // HandleWalking copies these back into walkSpeed and walkAnimationSpeed when the way is free.
    // Without Setup they would be 0 and the unit would stand still; a second Setup while slowed
    // would record the slower pair as the base.
    baseWalkSpeed = walkSpeed;
    baseWalkAnimationSpeed = walkAnimationSpeed;
}

// --- Damage and death ------------------------------------------------------------------------------------

void Unit::TakeDamage(float damageDealt, BaseUnit* sender) {
    // A hit without a sender gets no counter bonus. For 15 damage and a multiplier of 1.5 the
    // product is 22.5, passed on as 22, and any multiplier above 1 also marks the hit as critical.
    const float m = sender ? CounterMultiplier(sender->ourUnitType, ourUnitType) : 1.0f;
    ProcessDamage(SaturatingInt(static_cast<double>(m) * damageDealt), m > 1.0f, sender);
}

void Unit::ProcessDamage(int damage, bool isCritStrike, BaseUnit* sender) {
    // The base class gets the damage before armour, so this call must stay ahead of the division
    // below.
    Super::ProcessDamage(damage, isCritStrike, sender);
    const float armor = upgradeManager ? upgradeManager->ArmorBonus(ourUnitType) : 1.0f;
    // An armour factor of 1.25 turns 22 into 17.6, which is cut to 17. Without an upgrade manager
    // the factor is 1.
    damage = SaturatingInt(static_cast<double>(damage) / armor);
    // Negating as long long and adding with saturation keeps extreme damage from wrapping round.
    // Health may end below zero.
    health = SaturatingAdd(health, -static_cast<long long>(damage));
    ShowDamageNumber(damage, isCritStrike, sender && sender->ourUnitType == UnitType::Turret);
    if (health <= 0)
        Death(sender);
    else
        UpdateHealthBar();
}

void Unit::TakeWorldDamage(int damage, BaseSpell* senderSpell) {
    health = SaturatingAdd(health, -static_cast<long long>(damage));
    ShowDamageNumber(damage, false, false);
    if (health <= 0) {
        // This path does not go through Death, so it needs its own test: a spell that hits a body
        // again must neither replay the death nor report a second kill.
        if (isDead) return;
        // Set before DeathFromWorld, so that a further hit raised by its listeners already finds
        // the unit dead.
        isDead = true;
        DeathFromWorld();
        if (senderSpell) senderSpell->KilledAUnit(this);
    } else {
        UpdateHealthBar();
    }
}

void Unit::ShowDamageNumber(int damage, bool isCritStrike, bool fromTurret) {
    // At the health bar, scattered by up to 0.8 units each way so that quick hits do not stack.
    Team* side = team.Get();
    // The bar must exist because the number's position is taken from it.
    if (!side || !side->ShowsDamageText() || !healthBarObject_) return;
    GameSettings* settings = GameSettings::Instance();
    if (!settings || !settings->showDamageText) return;
    // Only the look, and drawn only while numbers are shown: off the match's generator, so the setting
    // cannot change the battle.
    Random& rng = CosmeticRandom::Current();
    const float u = rng.Range(-0.8f, 0.8f);
    const float v = rng.Range(-0.8f, 0.8f);
    const Vec3 at = HealthBarPosition() + Vec3{u, v, 0};
    using Kind = DamageTextRequest::Kind;
    // A turret hit has its own kind and is never marked critical, even when the counter bonus
    // applied.
    side->AskDamageText(
        {fromTurret ? Kind::TurretDamage : Kind::Damage, damage, at, !fromTurret && isCritStrike, isAI()});
}

void Unit::UpdateHealthBar() {
    // The casts avoid integer division: 45 of 150 gives 0.3 rather than 0. A unit with no starting
    // health reports 0 instead of dividing by zero.
    didChangeHealth(startingHealth != 0 ? static_cast<float>(health) / static_cast<float>(startingHealth)
                                        : 0.0f);
}

void Unit::Death(BaseUnit* killerUnit) {
    // Several hits can reach a unit after its health is gone, and this test lets only the first
    // report a death. OnDeath sets the flag, so an override must still call this class's version.
    if (isDead) return;
    OnDeath();
    Super::Death(killerUnit);
}

void Unit::OnDeath() {
    isDead = true;
    // HandleWalking may have lowered this to a slower friend's value, so the unit's own is put
    // back.
    walkAnimationSpeed = baseWalkAnimationSpeed;
    AnimSetTrigger("death");
    AnimSetFloat("speed", 0);
    didStartDying();
}

Vec3 Unit::HealthBarPosition() const {
    if (GameObject* bar = healthBarObject_.Get()) return bar->transform().position();
    Log::Info("This unit's healthbar doesn't exist yet apparently. UNIT: " + unitName);
    return Vec3{0, 0, 0};
}

// --- States ------------------------------------------------------------------------------------------------

void Unit::DealDamage() {
    // The reference may be empty by the time the clip's event fires, so overrides of Attack must
    // accept null.
    Attack(currentTarget.Get());
}

void Unit::FinishedAttack() {
    attackingState = AttackingState::Idle;
    // With livingState no longer Walking, the next HandleWalking that finds the way free calls
    // StartWalking and sets the "speed" parameter again.
    livingState = LivingState::Idle;
}

void Unit::StartWalking() {
    livingState = LivingState::Walking;
    // The parameter is written only here, at the start of a walk, so a changed walkAnimationSpeed
    // shows from the next start. HandleWalking therefore sets the speeds first.
    AnimSetFloat("speed", walkAnimationSpeed);
}

void Unit::StartIdling(bool isAttacking) {
    livingState = LivingState::Idle;
    if (!isAttacking) AnimSetFloat("speed", 0);
    // Gives 0.89 to 1.11, so that units standing together do not idle in step.
    AnimSetFloat("idleSpeed", 1.0f + CosmeticRandom::Current().Range(-11.0f, 11.0f) / 100.0f);
}

std::string Unit::GetDPS() {
    return "UNKNOWN";
}

void Unit::FrontLeftFootstep() {
    if (ourUnitType == UnitType::Special)
        if (Team* t = team.Get()) t->ShakeScreen(0.3f, 0.18f);
}

void Unit::FrontRightFootstep() {
    if (ourUnitType == UnitType::Special)
        if (Team* t = team.Get()) t->ShakeScreen(0.3f, 0.18f);
}

void Unit::Footstep(const std::string& side) {
    // Any text other than "left", the empty one included, counts as the right foot.
    if (side == "left")
        BackLeftFootstep();
    else
        BackRightFootstep();
}

void Unit::FootstepHeavy(const std::string& side) {
    if (side == "left")
        FrontLeftFootstep();
    else
        FrontRightFootstep();
}

// --- The per-frame step ----------------------------------------------------------------------------------

void Unit::ActionUpdate(Unit* friendlyInFront, BaseUnit* target) {
    const float dt = Time::DeltaTime();
    // Flight and stun are handled before the isDead test, so a unit killed in mid-air still lands
    // and finishes its slide. Neither attacks nor walking run in such a frame.
    if (status == Status::BeingKnockedBack) {
        KnockBackFlightStep(dt);
        return;
    }
    if (status == Status::Stunned) {
        StunStep(dt);
        return;
    }
    if (isDead) return;
    const float x = transform().position().x;
    // The gap along x less the target's front space: from x 12 to a target at 20 with space 1.5 it
    // is 6.5. Without a target it is 1, below the default stop distance of 5, so HandleAttack
    // overrides must test the target and not just the distance.
    const float targetDistance =
        target ? std::fabs(target->transform().position().x - x) - target->ExtraFrontSpace() : 1.0f;
    // HandleWalking takes 0 to mean that no friend is in front.
    const float FIFDistance =
        friendlyInFront ? std::fabs(friendlyInFront->transform().position().x - x) : 0.0f;
    // With the default 5.3, a friend's follow space of 1 and an own front space of 0.5, the unit
    // stops at a gap of 6.8.
    const float FIFStopSpace =
        friendlyInFront ? friendlyStopDistance + friendlyInFront->ExtraFollowSpace() + ourExtraFrontSpace
                        : 1.0f;
    // Attacks come first, so HandleWalking sees any state an attack has set in the same frame.
    HandleAttack(target, targetDistance);
    HandleWalking(friendlyInFront, FIFDistance, FIFStopSpace, targetDistance);
}

void Unit::HandleWalking(Unit* friendlyInFront, float FIFDistance, float FIFStopSpace, float targetDistance) {
    // Behind a friend only the gap to that friend counts. The distance to the enemy matters just
    // for a unit with nobody in front.
    if (FIFDistance > 0) {
        if (FIFDistance > FIFStopSpace) {
            if (livingState != LivingState::Walking) StartWalking();
        } else {
            // Speeds are adjusted only at the moment a walking unit has to stop, and take effect
            // when it next starts.
            if (livingState == LivingState::Walking) {
                StartIdling(false);
                // Taking over a slower friend's pace, say 2 instead of 3, keeps the unit from
                // catching up and stopping again and again. The animation speed goes with it so
                // the steps fit the movement.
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
        // At exactly the stop distance the unit still walks. The base speeds return here since no
        // friend holds it back.
        if (targetDistance >= enemyStopDistance) {
            walkSpeed = baseWalkSpeed;
            walkAnimationSpeed = baseWalkAnimationSpeed;
            if (livingState != LivingState::Walking) StartWalking();
        } else {
            // Passing true leaves the "speed" parameter alone, so an attack animation is not
            // disturbed.
            StartIdling(true);
            return;
        }
    }
    Move(Time::DeltaTime());
}

void Unit::Move(float dt) {
    if (livingState != LivingState::Walking) return;
    Vec3 p = transform().position();
    // AI units march towards decreasing x and the others towards increasing x. At speed 3 and a
    // frame of 0.02 s the step is 0.06.
    p.x += (isAI() ? -1.0f : 1.0f) * walkSpeed * dt;
    transform().SetPosition(p);
}

float Unit::SharedDamage(int baseDamage, int damageVariant) {
    // The upper bound is excluded: base 12 and variant 6 roll 12 to 17. A roll of 15 with a bonus
    // of 1.2 gives 18. A variant of 0 or less makes no draw, which matters for the order of the
    // shared random sequence.
    const int r = damageVariant > 0 ? Random::Current().Range(0, damageVariant) : 0;
    const float bonus = upgradeManager ? upgradeManager->DamageBonus(ourUnitType) : 1.0f;
    return bonus * static_cast<float>(baseDamage + r);
}

UnitData Unit::KindData(float attackSpeed, int baseDamage, int numberOfAttacks) const {
    UnitData d;
    d.moveSpeed = walkSpeed;
    d.attackSpeed = attackSpeed;
    d.spawnTime = spawnTime;
    d.animationSpeed = walkAnimationSpeed;
    d.scale = scaleSize;
    d.extraFollowSpace = extraFollowSpace;
    // Takes the scene object's name, not the unitName field.
    d.unitName = gameObject().name;
    d.cost = cost;
    d.populationSpace = populationSpace;
    // After Start this already includes the difficulty bonus for an AI unit.
    d.health = startingHealth;
    d.damage = baseDamage;
    d.numberOfAttacks = numberOfAttacks;
    d.unitType = ourUnitType;
    return d;
}

std::string Unit::DamageRangeText(int baseDamage, int damageVariant) {
    return std::to_string(baseDamage) + " - " + std::to_string(baseDamage + damageVariant);
}

void Unit::SpawnHitReaction(const std::vector<Ref<GameObject>>& effects, Vec3 position) {
    // Sparks and blood are only seen (a sprite that removes itself, placed off the cosmetic generator): a run
    // that draws nothing makes none. They were most of the objects a headless battle created.
    if (effects.empty() || Application::DrawsNothing()) return;
    // The index runs from 0 to size - 1, so the list must not be empty here. An entry with no
    // object creates nothing.
    const Ref<GameObject>& pick =
        effects[static_cast<size_t>(CosmeticRandom::Current().Range(0, static_cast<int>(effects.size())))];
    if (GameObject* effect = pick.Get())
        World::Current()->Instantiate(*effect, position, transform().rotation(), &transform());
}

// --- Knock-back and stun ---------------------------------------------------------------------------------

void Unit::KnockBack(float knockBackDistance) {
    KnockBack(knockBackDistance, 0.1f);
}

void Unit::KnockBack(float knockBackDistance, float stunTime) {
    if (isDead) return;
    Random& rng = Random::Current();
    // With all draws at 0 a distance of 2 gives a flight end 2 units lower in x, a speed of 10 and
    // a hop of about 0.67. The draws come from the match's generator, so their number and order
    // affect later rolls.
    const float r = knockBackDistance + rng.Range(-0.3f, 0.4f);
    Vec3 p = transform().position();
    knockedBackPosition = p.x - r;
    knockBackSpeed = 5 * r + rng.Range(-0.2f, 0.8f);
    p.y += r / 3 + rng.Range(-0.4f, 0.4f);
    transform().SetPosition(p);
    status = Status::BeingKnockedBack;
    beingKnockedBack = true;
    // The timer only starts to run down once the flight has landed and status is Stunned.
    stunnedTimer = stunTime;
    slideSpeed = 1;
}

void Unit::KnockBackOnDelay(float knockBackDistance, float delay) {
    // Invoke is given only a name and a delay, so the distance waits in this member.
    newKnockBackDistance = knockBackDistance;
    Invoke("StartKnockBackFromDelay", delay);
}

void Unit::StartKnockBackFromDelay() {
    // A unit that died during the delay is left alone, as KnockBack tests isDead.
    KnockBack(newKnockBackDistance, 0.4f);
}

void Unit::KnockBackFlightStep(float dt) {
    Vec3 p = transform().position();
    const float y0 = p.y;
    // The speed drops by 2 per second before it is used: from 10 with a frame of 0.02 s it becomes
    // 9.96, and the unit moves 0.1992.
    knockBackSpeed -= 2 * dt;
    p.x -= knockBackSpeed * dt;
    // Falls at a third of the sideways speed, matching the hop of about a third of the distance,
    // so both run out at nearly the same time.
    if (y0 > startingHeight) p.y -= knockBackSpeed / 3 * dt;
    // A flight whose speed runs out before it reaches its end would turn back and never land: it lands
    // where it is instead (docs/gameplay.md).
    if (p.x <= knockedBackPosition || knockBackSpeed <= 0) {
        // The hop's random part means the fall seldom ends exactly on the ground, so the height is
        // set outright.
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
    // The slide starts at 1 unit per second and slows steadily: a 0.4 s stun ends at 0.6 after
    // about 0.32 units.
    slideSpeed -= dt;
    Vec3 p = transform().position();
    p.x -= slideSpeed * dt;
    transform().SetPosition(p);
    if (stunnedTimer <= 0) {
        // From the next frame ActionUpdate attacks and walks again. The timer's value here is a
        // placeholder, as KnockBack sets it before each stun.
        status = Status::Sober;
        stunnedTimer = 1;
    }
}

// --- Display and diagnostics -----------------------------------------------------------------------------

std::string Unit::DPS(float baseDamage, float damageVariant, float attackSpeed) {
    Animator* a = OurAnimator();
    // Without a clip there is no length to divide by, so no figure is worked out.
    if (attackAnimationClip.empty() || !a || !a->Controller() ||
        !a->Controller()->FindClip(attackAnimationClip))
        return "UNKNOWN";
    const float length = a->ClipLength(attackAnimationClip);
    // Averages the lowest and highest damage and divides by the seconds per blow: 12 with variant
    // 6 averages 15, and a 1 s clip at speed 2 takes 0.5 s, giving 30.
    const float value = (baseDamage + damageVariant + baseDamage) * 0.5f / (length / attackSpeed);
    std::string text = NumberFormat::Format(value, "#,###.0");
    Log::Info(unitName + " Average DPS: " + text);
    return text;
}

void Unit::DPSTiming() {
    const float now = Time::GameTime();
    // A negative value means no call yet, so the first call only starts the clock.
    if (startAttack < 0) {
        startAttack = now;
        return;
    }
    // A second event at the same game time would add an interval of zero and pull the average
    // down.
    if (now == startAttack) return;
    const float interval = now - startAttack;
    startAttack = now;
    Log::Info("Time taken: " + ToText(interval));
    timeBetweenAttacks.push_back(interval);
    const float sum = std::accumulate(timeBetweenAttacks.begin(), timeBetweenAttacks.end(), 0.0f);
    const int count = static_cast<int>(timeBetweenAttacks.size());
    Log::Info("Total Time: " + ToText(sum) + " - Divided by: " + ToText(count));
    Log::Info(unitName + " average attack time: " + ToText(sum / static_cast<float>(count)));
}

} // namespace tf::game
