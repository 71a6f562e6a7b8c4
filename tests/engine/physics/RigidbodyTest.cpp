// Dynamic, kinematic and static bodies: gravity, landing, rest, impulses, bodies added and removed at run
// time.
#include <gtest/gtest.h>

#include "PhysicsProbe.h"

namespace tf::test {
namespace {

// A dynamic box above a static ground. The given height is that of the box's centre, so its bottom
// starts at height - 0.5 over the ground's top.
struct Drop {
    PhysicsScene s;
    GameObject* ground;
    GameObject* box;
    Rigidbody2D* rb;
    explicit Drop(float height = 5) {
        ground = s.Solid("Ground", {0, -0.5f}, {20, 1}); // top at y = 0
        box = s.Solid("Box", {0, height}, {1, 1});
        rb = box->AddComponent<Rigidbody2D>();
    }
};

TEST(Rigidbody, FallsLandsOnceAndRestsAtExactlyZeroVelocity) {
    Drop d(4.5f); // bottom 4 above the ground
    d.s.Steps(10);
    EXPECT_LT(d.box->transform().position().y, 4.5f);
    EXPECT_LT(d.rb->velocity().y, -1.f);
    // Five more seconds: the fall takes about 0.9 s, and the rest gives the box time to settle and
    // fall asleep.
    d.s.Steps(300);
    // Asserted and not just expected, because hits[0] is read below on both sides.
    ASSERT_EQ(Probe(d.box).hits.size(), 1u);
    ASSERT_EQ(Probe(d.ground).hits.size(), 1u);
    const Collision2D& onBox = Probe(d.box).hits[0].collision;
    EXPECT_FALSE(Probe(d.box).hits[0].trigger);
    EXPECT_EQ(Probe(d.box).hits[0].phase, World::Phase::Contacts);
    EXPECT_EQ(Probe(d.box).hits[0].other, "Ground");
    EXPECT_EQ(onBox.layer, 0);
    // Free fall over 4 units: about sqrt(2 g h) = 8.86; the ground comes up at the box.
    EXPECT_NEAR(onBox.relativeVelocity.y, 8.86f, 0.4f);
    EXPECT_NEAR(onBox.point.y, 0, 0.05f);
    EXPECT_NEAR(onBox.normal.y, -1, 1e-3f); // from the box towards the ground
    // Each side sees the other's velocity relative to its own, so the ground gets the same speed
    // with the opposite sign.
    EXPECT_NEAR(Probe(d.ground).hits[0].collision.relativeVelocity.y, -8.86f, 0.4f);
    EXPECT_EQ(Probe(d.ground).hits[0].collision.rigidbody, d.rb);

    EXPECT_NEAR(d.box->transform().position().y, 0.5f, 0.02f);
    // Compared exactly on purpose: a body at rest has to report a true zero, not a tiny remainder.
    EXPECT_EQ(d.rb->velocity().x, 0.f);
    EXPECT_EQ(d.rb->velocity().y, 0.f);
    EXPECT_EQ(d.rb->angularVelocity(), 0.f);
    EXPECT_TRUE(d.rb->IsSleeping());
}

TEST(Rigidbody, VelocityIsExactlyZeroEveryFrameAtRest) {
    Drop d(0.5f); // starts resting on the ground: awake for a while, with solver noise of ~1e-8
    // Counted over the loop so that a failure gives one number and not up to 120 messages.
    int nonZero = 0;
    for (int i = 0; i < 120; ++i) {
        d.s.world.Step();
        if (!(d.rb->velocity() == Vec2{}) || d.rb->angularVelocity() != 0) ++nonZero;
    }
    EXPECT_EQ(nonZero, 0);
}

TEST(Rigidbody, ImpulsesAndForcesChangeVelocityByMass) {
    struct Case {
        float mass;
        Vec2 push;
        ForceMode2D mode;
        Vec2 velocity; // after one step
    };
    const float dt = Time::FixedDeltaTime();
    // An impulse changes velocity by push / mass at once: (3, 4) / 2 = (1.5, 2). A force acts over
    // one step: 120 / 2 * dt, which is 1 with 60 steps a second.
    const Case cases[] = {
        {1, {3, 0}, ForceMode2D::Impulse, {3, 0}},
        {2, {3, 4}, ForceMode2D::Impulse, {1.5f, 2}},
        {2, {120, 0}, ForceMode2D::Force, {120 / 2 * dt, 0}},
    };
    for (const Case& k : cases) {
        PhysicsScene s;
        GameObject* o = s.Trigger("Ball", {0, 0});
        auto* rb = o->AddComponent<Rigidbody2D>();
        // With gravity off, the push is the only thing that changes the velocity.
        rb->gravityScale = 0;
        rb->mass = k.mass;
        s.Steps(1);
        rb->AddForce(k.push, k.mode);
        s.Steps(1);
        EXPECT_NEAR(rb->velocity().x, k.velocity.x, 1e-4) << k.mass;
        EXPECT_NEAR(rb->velocity().y, k.velocity.y, 1e-4) << k.mass;
    }
    // The body carries its transform along: 60 frames of 3 units/s.
    PhysicsScene s;
    GameObject* o = s.Trigger("Ball", {0, 0});
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    // Applied before the first step, so it must not be lost while the body is still new.
    rb->AddImpulse({3, 0});
    s.Steps(60);
    EXPECT_NEAR(o->transform().position().x, 3, 1e-3);
}

TEST(Rigidbody, TeleportingTheTransformMovesTheBody) {
    Drop d(3);
    d.s.Steps(5);
    // The box has been falling for five steps. Moving it must relocate the body without resetting
    // its motion, so after one more step it is slightly below 10 and still moving down.
    d.box->transform().SetPosition(Vec3{7, 10, 0});
    d.s.Steps(1);
    EXPECT_NEAR(d.box->transform().position().x, 7, 1e-4);
    EXPECT_GT(d.box->transform().position().y, 9.5f);
    EXPECT_LT(d.rb->velocity().y, 0); // falling goes on
}

TEST(Rigidbody, AddedAndRemovedAtRunTime) {
    PhysicsScene s;
    GameObject* pickup = s.world.CreateObject("Pickup");
    pickup->transform().SetPosition(Vec3{0, 10, 0});
    // The collider sits on the child while the body is added to the parent, so the body has to
    // find colliders further down the hierarchy.
    GameObject* sprite = s.world.CreateObject("Shape", &pickup->transform());
    auto* circle = sprite->AddComponent<CircleCollider2D>();
    circle->isTrigger = true;
    GameObject* zone = s.Trigger("Zone", {0, 0}, 0, {4, 4});
    s.Steps(2);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);

    auto* rb = pickup->AddComponent<Rigidbody2D>(); // the child collider moves onto it and falls
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    // The zone's top is at y = 2. Two seconds of free fall cover far more than the distance from y
    // = 10, so the limit only ends a run in which no contact comes.
    for (int i = 0; i < 120 && Probe(zone).hits.empty(); ++i)
        s.world.Step();
    ASSERT_EQ(Probe(zone).CountFrom("Shape"), 1);
    EXPECT_LT(pickup->transform().position().y, 3);

    // Destroys the component alone; the step after it lets the removal take effect before the
    // collider's body is checked.
    s.world.Destroy(rb);
    s.Steps(1);
    EXPECT_FALSE(pickup->IsDestroyed());
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    float y = pickup->transform().position().y;
    s.Steps(30);
    // Exact equality: with no body left, 30 steps may not shift the transform at all.
    EXPECT_EQ(pickup->transform().position().y, y); // transform-driven again
    EXPECT_EQ(s.physics.OverlapPoint({0, y}), circle);
    // Its own body still meets the zone when moved by the transform.
    pickup->transform().SetPosition(Vec3{0, 10, 0});
    // A step with the circle far away ends the old contact. Without it the pair would never
    // separate and the return could not count as a new begin.
    s.Steps(1);
    size_t before = Probe(zone).hits.size();
    pickup->transform().SetPosition(Vec3{0, 0, 0});
    s.Steps(1);
    EXPECT_EQ(Probe(zone).hits.size(), before + 1);
}

// A body that comes or goes anywhere in a collider's tree (its root, an object between) takes the collider on
// or gives it back; one in another tree leaves it where it is.
TEST(Rigidbody, ABodyAddedOrRemovedInATreeCarriesTheCollidersUnderItOnly) {
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level == 0 ? "body on the root" : "body on the object between");
        PhysicsScene s;
        GameObject* root = s.world.CreateObject("Root");
        GameObject* middle = s.world.CreateObject("Middle", &root->transform());
        GameObject* leaf = s.world.CreateObject("Leaf", &middle->transform());
        auto* circle = leaf->AddComponent<CircleCollider2D>();
        GameObject* other = s.world.CreateObject("Other");
        other->transform().SetPosition(Vec3{10, 0, 0});
        auto* otherBody = other->AddComponent<Rigidbody2D>();
        auto* otherCircle =
            s.world.CreateObject("OtherShape", &other->transform())->AddComponent<CircleCollider2D>();
        s.Steps(1);
        EXPECT_EQ(circle->attachedRigidbody(), nullptr);
        EXPECT_EQ(otherCircle->attachedRigidbody(), otherBody);

        auto* rb = (level == 0 ? root : middle)->AddComponent<Rigidbody2D>();
        s.Steps(1);
        EXPECT_EQ(circle->attachedRigidbody(), rb);
        EXPECT_EQ(otherCircle->attachedRigidbody(), otherBody);
        EXPECT_LT(leaf->transform().position().y, 0); // falling with the body

        s.world.Destroy(rb);
        s.Steps(1);
        EXPECT_EQ(circle->attachedRigidbody(), nullptr);
        EXPECT_EQ(otherCircle->attachedRigidbody(), otherBody);
        const float y = leaf->transform().position().y;
        s.Steps(10);
        EXPECT_EQ(leaf->transform().position().y, y); // transform-driven again
        EXPECT_EQ(s.physics.OverlapPoint({0, y}), circle);
        s.world.Destroy(otherBody);
        s.Steps(1);
        EXPECT_EQ(otherCircle->attachedRigidbody(), nullptr);
    }
}

TEST(Rigidbody, KinematicMovesByItsVelocityAndPushesDynamics) {
    PhysicsScene s;
    // No gravity, so the crate moves only when it is pushed.
    s.physics.SetGravity({0, 0});
    GameObject* pusher = s.Solid("Pusher", {0, 0}, {1, 1});
    auto* k = pusher->AddComponent<Rigidbody2D>();
    k->bodyType = RigidbodyType2D::Kinematic;
    k->SetVelocity({3, 0});
    GameObject* crate = s.Solid("Crate", {3, 0}, {1, 1});
    crate->AddComponent<Rigidbody2D>();
    s.Steps(60);
    // 60 steps at 3 units/s. The pusher's front is then at 3.5, which puts the crate's centre near
    // 4; the bound of 3.9 leaves room for a small overlap in the solver. They meet after 2 units
    // and stay together, hence a single contact.
    EXPECT_NEAR(pusher->transform().position().x, 3, 1e-3); // unaffected by the crate
    EXPECT_GT(crate->transform().position().x, 3.9f);       // pushed ahead of it
    EXPECT_EQ(Probe(crate).CountFrom("Pusher"), 1);
    EXPECT_EQ(k->velocity(), (Vec2{3, 0}));
}

TEST(Rigidbody, NotSimulatedLeavesTheSimulation) {
    Drop d(0.5f);
    // The box already rests on the ground, so taking part in the simulation would give a contact
    // at once. Switched off, it neither moves, nor touches, nor shows up in queries.
    d.rb->simulated = false;
    d.s.Steps(30);
    EXPECT_EQ(d.box->transform().position().y, 0.5f);
    EXPECT_TRUE(Probe(d.ground).hits.empty());
    EXPECT_EQ(d.s.physics.OverlapPoint({0, 0.5f}), nullptr);
    // Coming back counts as a fresh start: the touch that was held back is now reported, once.
    d.rb->simulated = true;
    d.s.Steps(2);
    EXPECT_EQ(Probe(d.ground).hits.size(), 1u);
}

} // namespace
} // namespace tf::test
