#pragma once
// DemoFigure: the script of the demo scene's rigged figure. It drives the Animator's parameters through a
// fixed sequence: stand, walk forward (bool `walkingParameter`, the object moved by `walkVelocity`), swing
// `attacks` times (trigger `attackTrigger`, each swing waiting until the state machine is back in
// `idleState`), die (trigger `dieTrigger`), lie still for `deadSeconds`, then start over from where it began
// (never, with deadSeconds 0). All times are seconds of game time.
//
// The clip events of the figure's clips land here as operations:
//   PrepareAttack        the wind-up (counted)
//   Attack               the blow lands: `hitSound` through the AudioSource on this object and a burst of
//                        `hitSparkCount` particles from `hitSparks`, placed at `hitOffset` on the bone
//                        `hitBone`
//   Footstep(foot)       `dustPerStep` particles from `dust`
//   DeathThudWeak        the body lands: `thudSound` and `dustOnLanding` particles from `dust`
// The counters and the phase are fields, so state dumps show how far the sequence got.
#include <string>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"

namespace tf {

class Animator;
class ParticleSystem;

enum class DemoFigurePhase { Idle, Walk, Attack, Dead };

} // namespace tf

TF_ENUM_NAMES(tf::DemoFigurePhase, {"Idle", 0}, {"Walk", 1}, {"Attack", 2}, {"Dead", 3})

namespace tf {

class DemoFigure : public Component {
    TF_COMPONENT(DemoFigure, Component)
public:
    // The sequence.
    float idleSeconds = 0; // standing before the walk
    float walkSeconds = 0; // walking
    Vec3 walkVelocity;     // world units per second while walking
    int attacks = 0;       // swings before dying
    float attackPause = 0; // seconds back in idle between two swings
    float deadSeconds = 0; // lying dead before starting over; 0 stays dead
    std::string walkingParameter = "walking";
    std::string attackTrigger = "attack";
    std::string dieTrigger = "die";
    std::string attackState = "attack";
    std::string idleState = "idle";
    // What the clip events do.
    AudioClipRef hitSound;
    AudioClipRef thudSound;
    Ref<ParticleSystem> hitSparks;
    std::string hitBone; // where the sparks start; empty: where hitSparks stands
    Vec2 hitOffset;      // from the bone's origin, in the rig's units along the bone (the club's head)
    int hitSparkCount = 0;
    Ref<ParticleSystem> dust;
    int dustPerStep = 0;
    int dustOnLanding = 0;
    // Progress (read by dumps and tests).
    DemoFigurePhase phase = DemoFigurePhase::Idle;
    float phaseTime = 0; // seconds in the current phase
    int swings = 0;      // attack triggers set in this round
    int windups = 0;     // PrepareAttack events
    int hits = 0;        // Attack events
    int footsteps = 0;   // Footstep events
    int landings = 0;    // DeathThudWeak events
    int rounds = 0;      // sequences finished

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<DemoFigure>& t);

    void Awake() override;
    void Update() override;

    void PrepareAttack();
    void Attack();
    void Footstep(const std::string& foot);
    void DeathThudWeak();

private:
    void Enter(DemoFigurePhase next);
    void EmitDust(int count);
    Animator* animator_ = nullptr;
    Vec3 start_;
    bool swingSeen_ = false; // the current swing's state has been entered
    float restTime_ = 0;     // seconds back in idle since the last swing
};

} // namespace tf
