// Stepping animated rigs: 200 demo-like skeletons of 12 bones walking, with their draw lists.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace tf;

namespace {

// A 12-bone chain-and-limbs rig with one slot per bone, and a walk-like clip keying every bone.
void AddBenchData() {
    nlohmann::json sk = {
        {"atlas", "bench"}, {"bones", nlohmann::json::array()}, {"slots", nlohmann::json::array()}};
    nlohmann::json skin = nlohmann::json::object();
    nlohmann::json bones = nlohmann::json::object();
    for (int i = 0; i < 12; ++i) {
        const std::string n = "b" + std::to_string(i);
        nlohmann::json b = {{"name", n}, {"x", 0.3 * i}, {"y", 0.5}};
        // Bones 1 to 3 form a chain, each hanging from the one before; from 4 on they hang from
        // b(i % 4), so b6 hangs from b2 and b11 from b3. A parent's index is lower than its
        // child's, so it is already in the array.
        if (i > 0) b["parent"] = "b" + std::to_string(i < 4 ? i - 1 : (i % 4));
        sk["bones"].push_back(b);
        sk["slots"].push_back({{"name", n}, {"bone", n}, {"attachment", n}});
        skin[n] = {{n, {{"size", {1, 1}}}}};
        // The first and last keys of both tracks hold the same value, and the last sits at 0.9,
        // the clip's length, so the loop wraps without a jump.
        bones[n] = {
            {"rotation",
             {{{"time", 0}, {"value", -20}, {"ease", "inOut"}},
              {{"time", 0.45}, {"value", 20}, {"ease", "inOut"}},
              {{"time", 0.9}, {"value", -20}}}},
            {"y",
             {{{"time", 0}, {"value", 0}}, {{"time", 0.45}, {"value", 0.1}}, {{"time", 0.9}, {"value", 0}}}}};
    }
    sk["skins"] = {{"default", skin}};
    auto& lib = AnimationLibrary::Instance();
    lib.AddSkeleton("bench/rig", Skeleton::FromJson(sk, "bench.skeleton.json", "bench/rig"));
    nlohmann::json clip = {
        {"length", 0.9},
        {"loop", true},
        {"bones", bones},
        {"events", {{{"time", 0.2}, {"function", "Footstep"}}, {{"time", 0.65}, {"function", "Footstep"}}}}};
    lib.AddClip("bench/walk", AnimationClip::FromJson(clip, "walk.clip.json", "bench/walk"));
    // The walk is the only state and the default one, so a rig needs no parameter set to start
    // walking.
    lib.ParseController(
        nlohmann::json::parse(R"({"parameters": [{"name": "walking", "type": "bool", "default": true}],
        "layers": [{"defaultState": "walk", "states": [{"name": "walk", "clip": "walk"}]}]})"),
        "bench/unit", "bench");
}

// Receives the clip's two events, which name the operation declared here.
class Stepper : public Component {
    TF_COMPONENT(Stepper, Component)
public:
    static void DeclareOperations(OpTable<Stepper>& t) { t.Add("Footstep", &Stepper::Footstep); }
    void Footstep() { ++steps; }
    int steps = 0;
};
TF_DEFINE_COMPONENT(Stepper)

void BM_StepRigs(benchmark::State& state) {
    Log::SetStderrLevel(LogLevel::Warning, false);
    // The benchmark library calls this function anew for each argument pair, and may repeat it
    // while settling the iteration count, so the same names are registered again in the shared
    // animation library.
    AddBenchData();
    World world;
    AnimationSystem system(world);
    const int count = static_cast<int>(state.range(0));
    std::vector<SkeletonRenderer*> rigs;
    for (int i = 0; i < count; ++i) {
        GameObject* o = world.CreateObject("unit");
        o->transform().SetPosition({static_cast<float>(i), 0, 0});
        o->AddComponent<Stepper>();
        auto* r = o->AddComponent<SkeletonRenderer>();
        r->SetSkeleton("bench/rig");
        auto* a = o->AddComponent<Animator>();
        a->SetController("bench/unit");
        // With 200 rigs the speeds run from 1.0 to 1.199, so their poses drift apart as the steps
        // go on.
        a->speed = 1.0f + 0.001f * i; // out of phase
        rigs.push_back(r);
    }
    // Kept outside the loop because clear() leaves the capacity in place: once grown, the vector
    // costs later passes no allocation.
    std::vector<RigDrawItem> items;
    for (auto _ : state) {
        system.AnimationStep(1.0f / 60.0f);
        if (state.range(1)) {
            items.clear();
            for (SkeletonRenderer* r : rigs)
                r->CollectDrawItems(items);
            benchmark::DoNotOptimize(items.data());
        }
    }
    // One item is one rig stepped once.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepRigs)->Args({200, 0})->Args({200, 1})->ArgNames({"rigs", "drawList"});

} // namespace

BENCHMARK_MAIN();
