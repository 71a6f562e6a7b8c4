/*
 * Gives physics tests a ready world and a way to see which contacts were delivered. PhysicsScene
 * builds objects that carry a collider and a ContactProbe; stepping its world fills each probe's
 * hits, which a test then reads through Probe. The optional hooks let a test act in the middle of
 * a delivery.
 */
#pragma once
// Test helpers: a component that records the contacts it receives, and a scene with physics.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace tf::test {

class ContactProbe : public Component {
    TF_COMPONENT(ContactProbe, Component)
public:
    struct Hit {
        std::string other; // name of the other collider's object
        bool trigger;
        int64_t frame;
        World::Phase phase;
        Collision2D collision; // pointers valid only inside the call; values stay meaningful
    };
    std::vector<Hit> hits;
    std::function<void(ContactProbe&, Collider2D&)> onTrigger;
    std::function<void(ContactProbe&, Collision2D&)> onCollision;

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnCollisionEnter2D(Collision2D& c) override;
    int CountFrom(const std::string& name) const;
};

struct PhysicsScene {
    World world;
    // Must stay declared after world: it is built from it, and members are destroyed in reverse
    // order, so physics goes first.
    PhysicsWorld physics{world};

    GameObject* Trigger(const std::string& name, Vec2 at, int layer = 0, Vec2 size = {1, 1}) {
        GameObject* o = world.CreateObject(name);
        o->SetLayer(layer);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = true;
        o->AddComponent<ContactProbe>();
        return o;
    }
    // Has no Rigidbody2D, so it acts as static until a test adds one.
    GameObject* Solid(const std::string& name, Vec2 at, Vec2 size) {
        GameObject* o = world.CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider2D>()->size = size;
        o->AddComponent<ContactProbe>();
        return o;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step();
    }
};

// Dereferences without a check, so the object must carry a ContactProbe and still exist.
inline ContactProbe& Probe(GameObject* o) {
    return *o->GetComponent<ContactProbe>();
}

} // namespace tf::test
