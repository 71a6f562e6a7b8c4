#pragma once
// Rigidbody2D: puts an object (and the colliders on it and its children) under the physics world's control.
//  - Dynamic: moved by the simulation; gravity, forces, impulses and contacts act on it; after each step its
//    position and z rotation are written back to the transform. Moving the transform teleports the body.
//  - Kinematic: moved by its transform (and by its own velocity, if set); pushes dynamic bodies and reports
//    contacts with everything. Internally a gravity-0 dynamic body of huge mass, placed before every step.
//  - Static: does not move unless its transform does.
// The body exists while the component is enabled and its object active. Removing it keeps the object and its
// colliders, which fall back to bodies of their own.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"

class b2Body;

namespace tf {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
    TF_COMPONENT(Rigidbody2D, Component)
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    // Fields: changes take effect at the next physics sync (before the next step or query).
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;     // multiplier of the world gravity
    float mass = 1;             // kg; the colliders' shapes place the centre of mass
    float linearDrag = 0;       // linear damping, 1/s
    float angularDrag = 0.05f;  // angular damping, 1/s
    bool fixedRotation = false; // no rotation from contacts or torque
    bool simulated = true;      // false: the body and its colliders leave the simulation (no contacts)

    void VisitFields(FieldVisitor& v) override;

    // World units per second. Exactly (0, 0) for a body at rest (tiny solver noise is snapped away).
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Force: applied over the next step (N). Impulse: an instant change of momentum (N s).
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // World position of the body (the transform's, before the body exists).
    Vec2 position() const;
    bool IsSleeping() const;
    void WakeUp();
    bool HasBody() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    // Speeds below these read as exactly zero (solver noise of a body at rest), in units/s and radians/s.
    static constexpr float kRestSpeed = 1e-3f;
    static constexpr float kRestAngularSpeed = 1e-3f;
    static float SnapToRest(float v, float limit) { return (v < limit && v > -limit) ? 0.f : v; }
    bool IsSimulatedDynamic() const;

    PhysicsWorld* physics_ = nullptr; // set while registered
    b2Body* body_ = nullptr;
    // Values the body was last configured with (changes are picked up at the next sync).
    RigidbodyType2D builtType_ = RigidbodyType2D::Dynamic;
    float builtGravityScale_ = 1, builtMass_ = 1, builtLinearDrag_ = 0, builtAngularDrag_ = 0;
    bool builtFixedRotation_ = false, builtSimulated_ = true;
    bool massDirty_ = true;
    // Transform placement right after the last write-back or teleport (to notice game code moving it).
    Vec3 syncedPosition_{};
    Quat syncedRotation_{};
    float syncedAngle_ = 0; // body angle (radians) at that time
    // Velocity while there is no body, and the own velocity of kinematic bodies.
    Vec2 velocity_{};
    float angularVelocity_ = 0; // degrees per second
};

} // namespace tf

TF_ENUM_NAMES(tf::RigidbodyType2D, {"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2})
TF_ENUM_NAMES(tf::ForceMode2D, {"Force", 0}, {"Impulse", 1})
