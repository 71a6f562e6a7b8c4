#pragma once
// What OnCollisionEnter2D receives: the other side of a contact between two solid colliders. Pointers are
// valid for the duration of the call only; keep a Ref if you need one later.
#include "engine/core/Math.h"

namespace tf {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct Collision2D {
    Collider2D* collider = nullptr;    // the other collider
    Collider2D* ownCollider = nullptr; // this side's collider
    Rigidbody2D* rigidbody = nullptr;  // the other collider's attached rigidbody, or null
    GameObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;    // its transform
    Transform* root = nullptr;         // root of its hierarchy
    int layer = 0;                     // its layer
    Vec2 relativeVelocity{};           // the other side's velocity minus this side's, at the contact point
    Vec2 point{};                      // world contact point (the mean of the manifold points)
    Vec2 normal{};                     // world normal, pointing from this side towards the other
};

} // namespace tf
