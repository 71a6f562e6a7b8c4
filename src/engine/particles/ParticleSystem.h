#pragma once
// A particle emitter: bursts and/or a steady rate, lifetime, speed, gravity, colour and size over life.
// Simulated on the game clock (it stands still while paused), drawn as tinted quads or sprite frames among
// the world's sprites. The random stream is the emitter's own, seeded by `seed` (settable while stopped), so
// effects replay identically.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldRanges.h"
#include "engine/core/Random.h"
#include "engine/scene2d/Renderer.h"

namespace tf {

struct ParticleBurst {
    float time = 0; // seconds after Play
    int count = 10;
    void VisitFields(FieldVisitor& v) {
        v("time", time, ranges::kSeconds);
        v("count", count, ranges::kParticleCount);
    }
};

class ParticleSystem : public Renderer {
    TF_COMPONENT(ParticleSystem, Renderer)
public:
    enum class Shape { Point, Circle, Cone, Edge };
    enum class SimulationSpace { World, Local };

    // Emission.
    float duration = 1.0f; // seconds of one cycle
    bool looping = false;  // start a new cycle after `duration`
    bool playOnAwake = true;
    float rateOverTime = 0; // particles per second while a cycle runs
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    int seed = 1;
    // Shape: where particles start (relative to the object) and which way they go.
    Shape shape = Shape::Point;
    float shapeRadius = 0.5f; // Circle: radius; Edge: half length (along x)
    float coneAngle = 25.0f;  // Cone: half angle in degrees around `direction`
    float direction = 90.0f;  // degrees from +x, counter-clockwise (90 = up)
    SimulationSpace simulationSpace = SimulationSpace::World;
    // Per particle.
    Vec2 lifetime{0.5f, 1.0f}; // seconds, random between x and y
    Vec2 speed{1.0f, 2.0f};    // world units per second
    Vec2 size{0.2f, 0.4f};     // world units
    Vec2 rotation{0.0f, 0.0f}; // start rotation, degrees
    Vec2 angularVelocity{0.0f, 0.0f};
    Vec2 gravity{0.0f, 0.0f}; // world units per second squared
    float drag = 0;           // fraction of velocity lost per second
    Color startColor = Color::White();
    Color endColor = {1, 1, 1, 0};
    float endSizeFactor = 1.0f; // size at the end of life, as a factor of the start size
    std::string sprite;         // "atlas/frame", or empty for a plain quad

    void VisitFields(FieldVisitor& v) override;

    void Play();
    // Stops emitting; with `clear`, removes the particles alive now as well.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles at once.
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Changes the seed; refused (false) while playing.
    bool SetSeed(int newSeed);

    // Replaces the shape with positions from a callback (world space), e.g. points on a rig's outline.
    void SetEmitPointSource(std::function<bool(Random&, Vec2&)> source) { pointSource_ = std::move(source); }

    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1, size = 1, rotation = 0, angularVelocity = 0;
    };
    const std::vector<Particle>& Particles() const { return particles_; }
    // Steps the simulation by dt seconds (called from Update with the game time step).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;
    void Draw(RenderContext& ctx) override;

private:
    void Spawn();
    Random random_{1};
    std::vector<Particle> particles_;
    std::function<bool(Random&, Vec2&)> pointSource_;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
    size_t nextBurst_ = 0;
    bool playing_ = false;
};

} // namespace tf

TF_ENUM_NAMES(tf::ParticleSystem::Shape, {"Point", 0}, {"Circle", 1}, {"Cone", 2}, {"Edge", 3})
TF_ENUM_NAMES(tf::ParticleSystem::SimulationSpace, {"World", 0}, {"Local", 1})
