/*
 * Runs a figure through a timed cycle of phases and answers the events of its animation clips.
 * Update decides when a phase ends, and Enter does the one-time work of starting the next, mostly
 * by setting Animator parameters. The event operations run apart from that cycle: they bump
 * counters and set off sounds and particles, but never change the phase.
 */
#include "engine/runtime/DemoFigure.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace tf {

TF_DEFINE_COMPONENT(DemoFigure)

void DemoFigure::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("idleSeconds", idleSeconds, ranges::kSeconds);
    v("walkSeconds", walkSeconds, ranges::kSeconds);
    v("walkVelocity", walkVelocity, ranges::kMotion);
    v("attacks", attacks, ranges::kParticleCount);
    v("attackPause", attackPause, ranges::kSeconds);
    v("deadSeconds", deadSeconds, ranges::kSeconds);
    v("walkingParameter", walkingParameter);
    v("attackTrigger", attackTrigger);
    v("dieTrigger", dieTrigger);
    v("attackState", attackState);
    v("idleState", idleState);
    v("hitSound", hitSound);
    v("thudSound", thudSound);
    v("hitSparks", hitSparks);
    v("hitBone", hitBone);
    v("hitOffset", hitOffset, ranges::kCoordinate);
    v("hitSparkCount", hitSparkCount, ranges::kParticleCount);
    v("dust", dust);
    v("dustPerStep", dustPerStep, ranges::kParticleCount);
    v("dustOnLanding", dustOnLanding, ranges::kParticleCount);
    // Progress is visited along with the settings, but start_, swingSeen_ and restTime_ are not.
    v("phase", phase);
    v("phaseTime", phaseTime);
    v("swings", swings);
    v("windups", windups);
    v("hits", hits);
    v("footsteps", footsteps);
    v("landings", landings);
    v("rounds", rounds);
}

void DemoFigure::DeclareOperations(OpTable<DemoFigure>& t) {
    t.Add("PrepareAttack", &DemoFigure::PrepareAttack);
    t.Add("Attack", &DemoFigure::Attack);
    t.Add("Footstep", &DemoFigure::Footstep);
    t.Add("DeathThudWeak", &DemoFigure::DeathThudWeak);
}

// The local position at this moment is where every later round starts again. Without an Animator
// the figure still walks on schedule, then stays in the Attack phase.
void DemoFigure::Awake() {
    animator_ = GetComponent<Animator>();
    if (!animator_) Log::Warning("DemoFigure on '" + gameObject().name + "': no Animator to drive");
    start_ = transform().localPosition();
}

void DemoFigure::Enter(DemoFigurePhase next) {
    phase = next;
    // Time past the end of the old phase is dropped, not carried into the next one.
    phaseTime = 0;
    if (!animator_) return;
    switch (next) {
    // Reached only when a round restarts, since the first round begins in Idle without passing
    // through here. Play is what takes the figure out of its death pose.
    case DemoFigurePhase::Idle:
        transform().SetLocalPosition(start_);
        animator_->Play(idleState);
        break;
    case DemoFigurePhase::Walk:
        animator_->SetBool(walkingParameter, true);
        break;
    case DemoFigurePhase::Attack:
        animator_->SetBool(walkingParameter, false);
        // Starts again each round, whereas windups, hits, footsteps and landings keep adding up.
        swings = 0;
        swingSeen_ = false;
        restTime_ = attackPause; // the first swing follows the walk at once
        break;
    case DemoFigurePhase::Dead:
        animator_->SetTrigger(dieTrigger);
        break;
    }
}

void DemoFigure::Update() {
    const float dt = Time::DeltaTime();
    phaseTime += dt;
    switch (phase) {
    case DemoFigurePhase::Idle:
        if (phaseTime >= idleSeconds) Enter(DemoFigurePhase::Walk);
        break;
    case DemoFigurePhase::Walk:
        transform().SetLocalPosition(transform().localPosition() + walkVelocity * dt);
        if (phaseTime >= walkSeconds) Enter(DemoFigurePhase::Attack);
        break;
    case DemoFigurePhase::Attack: {
        if (!animator_) break;
        // A swing is under way from its trigger until the state machine is back in idle.
        const bool inSwing = animator_->GetCurrentAnimatorStateInfo(0).IsName(attackState);
        if (inSwing) swingSeen_ = true;
        // The last condition covers the gap in which the trigger is no longer set but attackState
        // has not been seen yet; without it that gap would count as rest. It also means
        // attackState must name the state the trigger leads to, or the sequence waits here for
        // good. swings > 0 lets the first swing through.
        const bool busy = animator_->IsTriggerSet(attackTrigger) || inSwing || (swings > 0 && !swingSeen_);
        if (busy) {
            restTime_ = 0;
            break;
        }
        restTime_ += dt;
        if (restTime_ < attackPause) break;
        // The pause also precedes death: with attacks 2 and attackPause 1, the second swing comes
        // one second after the first has ended, and dying one second after the second. With
        // attacks 0 the figure dies without swinging.
        if (swings < attacks) {
            animator_->SetTrigger(attackTrigger);
            ++swings;
            swingSeen_ = false;
        } else {
            Enter(DemoFigurePhase::Dead);
        }
        break;
    }
    case DemoFigurePhase::Dead:
        // A round is counted when the figure gets up again, so with deadSeconds 0 rounds does not
        // grow.
        if (deadSeconds > 0 && phaseTime >= deadSeconds) {
            ++rounds;
            Enter(DemoFigurePhase::Idle);
        }
        break;
    }
}

void DemoFigure::PrepareAttack() {
    ++windups;
}

// The blow is counted even when no sound or sparks are set, and a missing sound does not hold back
// the sparks.
void DemoFigure::Attack() {
    ++hits;
    if (hitSound)
        if (AudioSource* source = GetComponent<AudioSource>()) source->PlayOneShot(hitSound);
    ParticleSystem* sparks = hitSparks.Get();
    if (!sparks || hitSparkCount <= 0) return;
    // Without a bone name or a loaded rig the sparks burst from wherever their object stands; an
    // unknown bone logs a warning and does the same.
    if (!hitBone.empty())
        if (SkeletonRenderer* rig = GetComponent<SkeletonRenderer>(); rig && rig->Data()) {
            const int bone = rig->Data()->FindBone(hitBone);
            if (bone < 0)
                Log::Warning("DemoFigure on '" + gameObject().name + "': no bone '" + hitBone + "'");
            else
                sparks->transform().SetPosition(
                    rig->BoneWorldMatrix(bone).MultiplyPoint({hitOffset.x, hitOffset.y, 0}));
        }
    // Comes after the move so that the burst starts at the bone's current place.
    sparks->Emit(hitSparkCount);
}

// The argument makes no difference: each foot raises the same dust.
void DemoFigure::Footstep(const std::string&) {
    ++footsteps;
    EmitDust(dustPerStep);
}

void DemoFigure::DeathThudWeak() {
    ++landings;
    if (thudSound)
        if (AudioSource* source = GetComponent<AudioSource>()) source->PlayOneShot(thudSound);
    EmitDust(dustOnLanding);
}

// A missing particle system or a count of zero or less emits nothing; the callers have counted
// their event by then.
void DemoFigure::EmitDust(int count) {
    if (ParticleSystem* d = dust.Get(); d && count > 0) d->Emit(count);
}

} // namespace tf
