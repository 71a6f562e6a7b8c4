#pragma once
// Collider2D: the base of every 2D collider. A collider gives the object it sits on a shape in the physics
// world: it follows the object's world position, lossy scale and z rotation (a mirrored object, turned 180
// degrees about y, mirrors the offset and the shape).
//
// Which physics body carries the shape:
//  - the nearest enabled Rigidbody2D on the object or its parents, if there is one;
//  - otherwise a body of its own, placed from the transform before every step and query: a trigger gets a
//    dynamic body with gravity 0 (so it meets everything, even other transform-moved triggers), a solid
//    collider a static body.
// The shape exists while the collider is enabled and its object is active (created at the next physics sync
// after OnEnable, removed at once in OnDisable/OnDestroy). Copies (templates, Instantiate) copy the fields
// only.
#include "engine/core/Component.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ColliderGeometry.h"

class b2Body;
class b2Fixture;

namespace tf {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
    TF_COMPONENT(Collider2D, Component)
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger = false; // triggers report OnTriggerEnter2D and push nothing
    Vec2 offset{};          // shape centre in the object's local space
    float friction = 0.4f;  // Coulomb friction, 0..1 (solid colliders)
    float bounciness = 0;   // restitution, 0..1 (solid colliders)

    void VisitFields(FieldVisitor& v) override;

    // Switchable at run time; the shape is rebuilt at the next physics sync.
    void SetTrigger(bool trigger) { isTrigger = trigger; }
    // The rigidbody that carries this collider (nearest enabled one on the object or its parents), or null.
    Rigidbody2D* attachedRigidbody() const;
    // World-space bounding box of the shape (from the transform if the shape is not built yet).
    Bounds2D bounds() const;
    // True when the world point lies inside the shape.
    bool OverlapPoint(Vec2 worldPoint) const;
    // True while the shape exists in the physics world.
    bool HasShape() const { return fixture_ != nullptr; }

    // The shape in a body frame: `objectToBody` maps the object's local space into that frame. Returns false
    // (and leaves `out` unspecified) when the collider's fields do not describe a valid shape.
    virtual bool ComputeGeometry(const Affine2& objectToBody, ColliderGeometry& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // World affine of the object (xy plane).
    Affine2 ObjectToWorld() const;

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr; // set while registered
    b2Fixture* fixture_ = nullptr;    // the built shape, or null
    b2Body* ownBody_ = nullptr;       // body of its own when no rigidbody carries it
    Rigidbody2D* carrier_ = nullptr;  // rigidbody whose body holds fixture_ (null: own body or none)
    bool needsBuild_ = true;          // rebuild the fixture at the next sync
    bool builtTrigger_ = false;       // isTrigger when the fixture was built
    float builtFriction_ = 0, builtBounciness_ = 0;
    bool invalidLogged_ = false;   // the "bad shape" error was logged once
    uint32_t generation_ = 0;      // bumped whenever the shape is removed (drops buffered contacts)
    bool carrierResolved_ = false; // carrier_ found for resolvedParent_ / resolvedRoot_ and the bodies there
    const void* resolvedParent_ = nullptr;
    const void* resolvedRoot_ = nullptr;
    Affine2 lastWorld_{}; // object affine at the last sync (own bodies: teleport when it moves)
    bool hasLastWorld_ = false;
    ColliderGeometry applied_{}; // geometry currently in the fixture
};

} // namespace tf
