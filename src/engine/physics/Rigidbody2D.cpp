/*
 * Forwards velocity, force and pose calls to a Box2D body that PhysicsWorld owns the timing of,
 * and falls back to stored values while there is no dynamic body. Enabling registers the component
 * with its world's PhysicsWorld; disabling, destroying or destructing it unregisters. Copies take
 * the configurable fields but neither registration, body nor velocity.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace tf {

TF_DEFINE_COMPONENT(Rigidbody2D)

Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o), bodyType(o.bodyType), gravityScale(o.gravityScale), mass(o.mass),
      linearDrag(o.linearDrag), angularDrag(o.angularDrag), fixedRotation(o.fixedRotation),
      simulated(o.simulated) {}

// OnDisable and OnDestroy make the same check, since physics_ is set only while registered.
Rigidbody2D::~Rigidbody2D() {
    if (physics_) physics_->Unregister(*this);
}

void Rigidbody2D::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("bodyType", bodyType);
    v("gravityScale", gravityScale, ranges::kSignedFactor);
    v("mass", mass);
    v("linearDrag", linearDrag);
    v("angularDrag", angularDrag);
    v("fixedRotation", fixedRotation);
    v("simulated", simulated);
}

// Tests builtType_, not bodyType: after a type change the existing body keeps its old kind until
// the next sync.
bool Rigidbody2D::IsSimulatedDynamic() const {
    return body_ && builtType_ == RigidbodyType2D::Dynamic;
}

Vec2 Rigidbody2D::velocity() const {
    // A static body reads zero even if SetVelocity stored something.
    if (!IsSimulatedDynamic()) return bodyType == RigidbodyType2D::Static ? Vec2{} : velocity_;
    if (!body_->IsAwake()) return {};
    b2Vec2 v = body_->GetLinearVelocity();
    return {SnapToRest(v.x, kRestSpeed), SnapToRest(v.y, kRestSpeed)};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (IsSimulatedDynamic()) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    if (!IsSimulatedDynamic()) return bodyType == RigidbodyType2D::Static ? 0.f : angularVelocity_;
    if (!body_->IsAwake()) return 0;
    // The snap compares radians, before conversion: 0.0005 rad/s reads as 0, not 0.029 degrees/s.
    return SnapToRest(body_->GetAngularVelocity(), kRestAngularSpeed) * kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (IsSimulatedDynamic()) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::AddForce(Vec2 f, ForceMode2D mode) {
    if (bodyType != RigidbodyType2D::Dynamic) return;
    // With mass 2, an impulse of 6 adds 3 units/s. A plain force is dropped here, and the mass
    // check prevents division by zero.
    if (!IsSimulatedDynamic()) {
        // No body yet (or not simulated): an impulse still changes the velocity the body will start with.
        if (mode == ForceMode2D::Impulse && mass > 0) velocity_ += f / mass;
        return;
    }
    // The true argument wakes a sleeping body, which would otherwise ignore the push.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({f.x, f.y}, true);
    else
        body_->ApplyForceToCenter({f.x, f.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    // Unlike a linear impulse, torque without a dynamic body is lost, not stored.
    if (!IsSimulatedDynamic() || fixedRotation) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::position() const {
    if (body_) return {body_->GetPosition().x, body_->GetPosition().y};
    return transform().position().xy();
}

bool Rigidbody2D::IsSleeping() const {
    return body_ && !body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::OnEnable() {
    // Without a PhysicsWorld, physics_ stays null and the later unregister calls do nothing.
    if (PhysicsWorld* p = PhysicsWorld::Of(gameObject().world())) p->Register(*this);
}

void Rigidbody2D::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

void Rigidbody2D::OnDestroy() {
    if (physics_) physics_->Unregister(*this);
}

} // namespace tf
