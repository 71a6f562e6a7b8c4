// One World::Step of a busy scene: N objects with three components each (a mover, a counter, a timer),
// 50 pending delayed calls (repeating, about one due per frame), and moving trigger colliders riding on some
// of the movers (own gravity-0 dynamic bodies, so the physics step syncs, steps and reports their overlaps).
// Arguments: objects, trigger colliders. Compare the 1,000 and 4,000 object runs for the growth per object;
// the 4,000 / 300 run separates the object cost from the trigger cost.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace tf;

// Moves its object by its velocity and turns back at the edges of the field.
class BenchMover : public Component {
    TF_COMPONENT(BenchMover, Component)
public:
    Vec3 velocity;
    Vec2 halfField{80, 16};
    void Update() override {
        Transform& t = transform();
        Vec3 p = t.position() + velocity * Time::DeltaTime();
        if ((p.x > halfField.x && velocity.x > 0) || (p.x < -halfField.x && velocity.x < 0))
            velocity.x = -velocity.x;
        if ((p.y > halfField.y && velocity.y > 0) || (p.y < -halfField.y && velocity.y < 0))
            velocity.y = -velocity.y;
        t.SetPosition(p);
    }
};
TF_DEFINE_COMPONENT(BenchMover)

// Counts its calls and the trigger contacts of its object.
class BenchCounter : public Component {
    TF_COMPONENT(BenchCounter, Component)
public:
    int fixedSteps = 0, updates = 0, lateUpdates = 0, triggers = 0;
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnTriggerEnter2D(Collider2D&) override { ++triggers; }
};
TF_DEFINE_COMPONENT(BenchCounter)

// Accumulates game time; fired by a repeating delayed call on some objects.
class BenchTimer : public Component {
    TF_COMPONENT(BenchTimer, Component)
public:
    double elapsed = 0;
    int ticks = 0;
    static void DeclareOperations(OpTable<BenchTimer>& t) { t.Add("Tick", &BenchTimer::Tick); }
    void Update() override { elapsed += Time::DeltaTime(); }
    void Tick() { ++ticks; }
};
TF_DEFINE_COMPONENT(BenchTimer)

struct Scene {
    std::unique_ptr<World> world;
    std::unique_ptr<PhysicsWorld> physics;
};

Scene Build(int objects, int triggers, int delayedCalls) {
    Scene s;
    s.world = std::make_unique<World>(12345);
    s.physics = std::make_unique<PhysicsWorld>(*s.world);
    s.physics->SetGravity({0, 0});
    Random& rnd = s.world->random();
    for (int i = 0; i < objects; ++i) {
        GameObject* o = s.world->CreateObject("Bench" + std::to_string(i));
        o->transform().SetPosition(Vec3{rnd.Range(-80.0f, 80.0f), rnd.Range(-16.0f, 16.0f), 0});
        o->AddComponent<BenchMover>()->velocity = Vec3{rnd.Range(-6.0f, 6.0f), rnd.Range(-2.0f, 2.0f), 0};
        o->AddComponent<BenchCounter>();
        auto* timer = o->AddComponent<BenchTimer>();
        if (i < delayedCalls) timer->InvokeRepeating("Tick", 0.5f + 0.02f * static_cast<float>(i), 1.0f);
        if (i < triggers) {
            auto* box = o->AddComponent<BoxCollider2D>();
            box->isTrigger = true;
            box->size = {1, 1};
        }
    }
    s.world->Step(); // Start for everything, bodies built
    return s;
}

void BM_WorldStep(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int triggers = static_cast<int>(state.range(1));
    Scene s = Build(objects, triggers, 50);
    for (auto _ : state)
        s.world->Step();
    state.counters["objects"] = objects;
    state.counters["triggers"] = triggers;
    state.counters["pendingCalls"] = static_cast<double>(s.world->PendingInvokeCount());
    state.counters["objects/s"] = benchmark::Counter(
        static_cast<double>(objects) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetComplexityN(objects);
}
BENCHMARK(BM_WorldStep)
    ->Args({1000, 300})
    ->Args({4000, 300})
    ->Args({4000, 1200})
    ->Unit(benchmark::kMicrosecond);

// The same frame without physics: what the object model and the scheduler cost on their own.
void BM_WorldStepNoPhysics(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Scene s = Build(objects, 0, 50);
    for (auto _ : state)
        s.world->Step();
    state.counters["objects"] = objects;
    state.SetComplexityN(objects);
}
BENCHMARK(BM_WorldStepNoPhysics)
    ->Arg(1000)
    ->Arg(4000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
