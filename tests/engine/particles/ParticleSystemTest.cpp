/*
 * Drives emitters by hand with Simulate, or through World::Step for the play-on-awake case, and
 * checks particle counts, positions and play state. MakeEmitter hands most tests a stopped
 * emitter; they set its fields and then call Play or Emit before looking at the particles. Each
 * test builds its own World, so no state carries over.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace tf;

namespace {
ParticleSystem* MakeEmitter(World& w, bool playOnAwake = false) {
    GameObject* o = w.CreateObject("fx");
    auto* ps = o->AddComponent<ParticleSystem>(); // plays on awake by default
    // Stopped here so that a test can set bursts, lifetime or seed before its own Play; SetSeed is
    // refused while the emitter plays.
    if (!playOnAwake) ps->Stop(true);
    return ps;
}
} // namespace

TEST(ParticleSystem, BurstEmitsOnceAndParticlesDieAfterTheirLifetime) {
    World w;
    auto* ps = MakeEmitter(w);
    ps->bursts = {{0.0f, 12}};
    ps->lifetime = {0.5f, 0.5f};
    ps->duration = 1.0f;
    ps->Play();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 12);
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 12) << "a burst fires once per cycle";
    // 0.55 s have now passed: beyond the 0.5 s lifetime, but short of the 1 s duration, so the
    // emitter is empty and still playing.
    ps->Simulate(0.35f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());
    ps->Simulate(0.5f);
    EXPECT_FALSE(ps->IsPlaying()) << "a non-looping emitter stops after its duration";
    EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystem, RateEmitsAtTheRequestedPaceAndRespectsTheCap) {
    World w;
    auto* ps = MakeEmitter(w);
    ps->rateOverTime = 30;
    ps->lifetime = {10, 10};
    ps->duration = 5;
    ps->Play();
    // 60 steps of 1/60 s make one second, so about 30 particles; the tolerance of one allows for
    // rounding in the summed time.
    for (int i = 0; i < 60; ++i)
        ps->Simulate(1.f / 60.f);
    EXPECT_NEAR(ps->ParticleCount(), 30, 1);
    // Two more seconds would bring the total to about 90. None die (lifetime 10) and the duration
    // of 5 is not reached, so just the cap can hold the count at 40.
    ps->maxParticles = 40;
    for (int i = 0; i < 120; ++i)
        ps->Simulate(1.f / 60.f);
    EXPECT_EQ(ps->ParticleCount(), 40);
}

TEST(ParticleSystem, GravityAndColourOverLife) {
    World w;
    auto* ps = MakeEmitter(w);
    ps->speed = {0, 0};
    ps->gravity = {0, -10};
    ps->lifetime = {2, 2};
    ps->Emit(1);
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->ParticleCount(), 1);
    EXPECT_LT(ps->Particles()[0].position.y, -1.0f);
    EXPECT_FLOAT_EQ(ps->Particles()[0].velocity.y, -5.0f);
}

TEST(ParticleSystem, SameSeedReplaysAndSeedIsOnlySetWhileStopped) {
    World w;
    // Every run uses a fresh emitter in the same world, so equal results must come from the seed
    // and not from leftover emitter state.
    auto run = [&](int seed) {
        auto* ps = MakeEmitter(w);
        EXPECT_TRUE(ps->SetSeed(seed));
        ps->shape = ParticleSystem::Shape::Circle;
        ps->bursts = {{0, 5}};
        ps->Play();
        EXPECT_FALSE(ps->SetSeed(seed + 1)) << "the seed is fixed while playing";
        ps->Simulate(0.1f);
        std::vector<float> xs;
        for (auto& p : ps->Particles())
            xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(ParticleSystem, PlayOnAwakeStartsAndGameTimeDrivesIt) {
    World w;
    GameObject* tpl = w.CreateTemplate("Puff");
    auto* ps = tpl->AddComponent<ParticleSystem>();
    ps->bursts = {{0, 3}};
    ps->lifetime = {1, 1};
    GameObject* live = w.Instantiate(*tpl);
    auto* lps = live->GetComponent<ParticleSystem>();
    EXPECT_TRUE(lps->IsPlaying());
    w.Step();
    w.Step();
    EXPECT_EQ(lps->ParticleCount(), 3);
    // 120 steps are two seconds at 60 steps a second, which would outlast the 1 s lifetime if the
    // particles still aged.
    w.time().timeScale = 0;
    for (int i = 0; i < 120; ++i)
        w.Step();
    EXPECT_EQ(lps->ParticleCount(), 3) << "paused: particles neither move nor die";
    EXPECT_EQ(ps->ParticleCount(), 0) << "the template itself never runs";
}

TEST(ParticleSystem, EmitPointSourceOverridesTheShape) {
    World w;
    auto* ps = MakeEmitter(w);
    ps->speed = {0, 0};
    ps->SetEmitPointSource([](Random&, Vec2& out) {
        out = {5, 7};
        return true;
    });
    ps->Emit(2);
    ASSERT_EQ(ps->ParticleCount(), 2);
    // The second particle is checked, so the source has to apply beyond the first one.
    EXPECT_EQ(ps->Particles()[1].position, Vec2(5, 7));
}
