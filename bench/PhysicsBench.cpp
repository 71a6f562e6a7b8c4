// Physics cost of a busy battlefield: 300 trigger colliders moved by their transforms (units, projectiles and
// spell particles on two sides marching through each other) plus 30 dynamic bodies bouncing in an arena.
// Reported: CPU per PhysicsStep + DeliverContacts, and per overlap query on the same scene.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Gives contact delivery a real callback to run on both the trigger movers and the solid crates.
class Counter : public tf::Component {
    TF_COMPONENT(Counter, tf::Component)
public:
    int triggers = 0, collisions = 0;
    void OnTriggerEnter2D(tf::Collider2D&) override { ++triggers; }
    void OnCollisionEnter2D(tf::Collision2D&) override { ++collisions; }
};
TF_DEFINE_COMPONENT(Counter)

struct Battlefield {
    static constexpr int kMovers = 300;
    static constexpr int kBodies = 30;
    static constexpr float kWidth = 140; // battlefield width in world units
    // The world must stay declared before the physics that refers to it: members are built in this
    // order and destroyed in reverse, so the physics goes first.
    tf::World world;
    tf::PhysicsWorld physics{world};
    std::vector<tf::GameObject*> movers;
    std::vector<float> speeds;
    std::vector<Counter*> counters;

    Battlefield() {
        for (int i = 0; i < kMovers; ++i) {
            bool left = i % 2 == 0;
            tf::GameObject* o = world.CreateObject(left ? "Left" : "Right");
            o->SetLayer(left ? 8 : 9);
            // Scatters the movers over -70 to 70 without random numbers: i = 10 gives 73 - 70 = 3,
            // and i = 20 gives 146, wrapped to 6, so -64. Each run gets the same layout.
            float x = std::fmod(static_cast<float>(i) * 7.3f, kWidth) - kWidth / 2;
            float y = static_cast<float>(i % 12) * 1.5f;
            o->transform().SetPosition(tf::Vec3{x, y, 0});
            // Every third mover is a circle, which makes 100 circles and 200 boxes. None gets a
            // Rigidbody2D; MoveUnits moves them through their transforms.
            if (i % 3 == 0) {
                auto* c = o->AddComponent<tf::CircleCollider2D>();
                c->radius = 0.4f;
                c->isTrigger = true;
            } else {
                auto* b = o->AddComponent<tf::BoxCollider2D>();
                b->size = {1.2f, 2.5f};
                b->isTrigger = true;
            }
            counters.push_back(o->AddComponent<Counter>());
            movers.push_back(o);
            // Left movers go right and right movers go left, at 2 to 6 units per second, so the
            // two sides keep crossing.
            speeds.push_back((left ? 1.f : -1.f) * (2.f + static_cast<float>(i % 5)));
        }
        // The arena for the crates lies below the movers, whose rows start at y = 0. Ground and
        // walls have colliders but no Rigidbody2D.
        tf::GameObject* ground = world.CreateObject("Ground");
        ground->transform().SetPosition(tf::Vec3{0, -31, 0});
        ground->AddComponent<tf::BoxCollider2D>()->size = {40, 2};
        for (float side : {-1.f, 1.f}) {
            tf::GameObject* wall = world.CreateObject("Wall");
            wall->transform().SetPosition(tf::Vec3{side * 20, -20, 0});
            wall->AddComponent<tf::BoxCollider2D>()->size = {2, 24};
        }
        // Three rows of ten crates, from x = -15 to 12 and y = -25 to -19, thrown upwards with
        // sideways speeds from -3 to 3.
        for (int i = 0; i < kBodies; ++i) {
            tf::GameObject* o = world.CreateObject("Crate");
            o->transform().SetPosition(tf::Vec3{-15.f + static_cast<float>(i % 10) * 3.f,
                                                -25.f + static_cast<float>(i / 10) * 3.f, 0});
            auto* b = o->AddComponent<tf::BoxCollider2D>();
            b->size = {1, 1};
            b->bounciness = 0.9f;
            auto* rb = o->AddComponent<tf::Rigidbody2D>();
            rb->SetVelocity({static_cast<float>(i % 7) - 3.f, 8.f});
            counters.push_back(o->AddComponent<Counter>());
        }
        // Done in the constructor so that this first sync falls outside the timed loops.
        physics.SyncTransforms();
    }

    // Movers leaving one edge re-enter at the other: 70.1 becomes -69.9. This keeps their number
    // on the field constant however many iterations run. One correction is enough as long as a
    // step is shorter than the field.
    void MoveUnits(float dt) {
        for (size_t i = 0; i < movers.size(); ++i) {
            tf::Transform& t = movers[i]->transform();
            tf::Vec3 p = t.position();
            p.x += speeds[i] * dt;
            if (p.x > kWidth / 2) p.x -= kWidth;
            if (p.x < -kWidth / 2) p.x += kWidth;
            t.SetPosition(p);
        }
    }
};

void BM_PhysicsStepAndContacts(benchmark::State& state) {
    Battlefield f;
    const float dt = tf::Time::FixedDeltaTime();
    int64_t contacts = 0;
    for (auto _ : state) {
        f.MoveUnits(dt);
        f.physics.PhysicsStep(dt);
        // Read between the step and the delivery, while the contacts the step found are still
        // pending.
        contacts += static_cast<int64_t>(f.physics.PendingContactCount());
        f.physics.DeliverContacts();
    }
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(state.iterations()));
    state.counters["bodies"] = static_cast<double>(f.physics.BodyCount());
}
BENCHMARK(BM_PhysicsStepAndContacts)->Unit(benchmark::kMicrosecond);

// A unit looking for targets in range: the query syncs every body from its transform first.
void BM_OverlapCircleAll(benchmark::State& state) {
    Battlefield f;
    const float dt = tf::Time::FixedDeltaTime();
    // One full step with its delivery comes before the timing, so the queries run on a scene that
    // has already been stepped.
    f.physics.PhysicsStep(dt);
    f.physics.DeliverContacts();
    size_t found = 0;
    for (auto _ : state) {
        // The mask selects layer 9 alone, the right-hand movers. Nothing moves between iterations,
        // so the average reported below is the hit count of a single query.
        auto hits = f.physics.OverlapCircleAll({0, 8}, 6.f, 1u << 9);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OverlapCircleAll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
