/*
 * Emits particles into a flat vector, ages and moves them on Update, and draws them as tinted
 * sprites or quads. Play starts a cycle; Simulate turns elapsed time into Emit calls, from bursts
 * and from the steady rate, and Spawn draws one particle's start values from random_. Emission and
 * motion are separate: after a plain Stop or the end of a cycle, the particles alive keep moving
 * until their lifetime runs out. The draws share one random stream, so their order in Spawn is
 * part of what a seed reproduces.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene2d/SpriteLibrary.h"

namespace tf {

TF_DEFINE_COMPONENT(ParticleSystem)

void ParticleSystem::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("duration", duration, ranges::kSeconds);
    v("looping", looping);
    v("playOnAwake", playOnAwake);
    v("rateOverTime", rateOverTime);
    v("bursts", bursts);
    v("maxParticles", maxParticles, ranges::kParticleCount);
    v("seed", seed, ranges::kSeed);
    v("shape", shape);
    v("shapeRadius", shapeRadius, ranges::kExtent);
    v("coneAngle", coneAngle, ranges::kAngle);
    v("direction", direction, ranges::kAngle);
    v("simulationSpace", simulationSpace);
    v("lifetime", lifetime, ranges::kSeconds);
    v("speed", speed, ranges::kMotion);
    v("size", size, ranges::kExtent);
    v("rotation", rotation, ranges::kAngle);
    v("angularVelocity", angularVelocity);
    v("gravity", gravity, ranges::kMotion);
    v("drag", drag, ranges::kFactor);
    v("startColor", startColor);
    v("endColor", endColor);
    v("endSizeFactor", endSizeFactor, ranges::kFactor);
    v("sprite", sprite);
}

void ParticleSystem::Awake() {
    random_.Seed(static_cast<uint64_t>(seed));
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Play on a running emitter restarts the cycle but lets the random stream continue. Particles
    // already alive are kept in both cases.
    if (!playing_) random_.Seed(static_cast<uint64_t>(seed));
    playing_ = true;
    cycleTime_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
    // Simulate walks the bursts with one index and stops at the first that is not due, so they
    // must be in time order.
    std::sort(bursts.begin(), bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

bool ParticleSystem::SetSeed(int s) {
    if (playing_) return false;
    seed = s;
    random_.Seed(static_cast<uint64_t>(s));
    return true;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Spawn() {
    // A full emitter drops the particle silently and uses no random numbers: with maxParticles 200
    // and 195 alive, Emit(10) adds 5.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    Vec3 origin = HasGameObject() ? transform().position() : Vec3{};
    // Heading in degrees. The shape may replace it, and a mirrored emitter finally turns it into
    // 180 - dirDeg, so 60 becomes 120 while straight up (90) stays up.
    float dirDeg = direction;
    Vec2 offset{};
    switch (shape) {
    case Shape::Point:
        break;
    case Shape::Circle: {
        float a = random_.Range(0.f, 2 * kPi);
        // The square root spreads the starts evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        float r = shapeRadius * std::sqrt(random_.Value());
        offset = {std::cos(a) * r, std::sin(a) * r};
        dirDeg = a * kRad2Deg;
        break;
    }
    case Shape::Cone:
        dirDeg = direction + random_.Range(-coneAngle, coneAngle);
        break;
    case Shape::Edge:
        offset = {random_.Range(-shapeRadius, shapeRadius), 0};
        break;
    }
    Vec2 start = origin.xy() + offset;
    if (pointSource_) {
        Vec2 q;
        if (pointSource_(random_, q)) start = q;
    }
    // Mirrored emitters (turned 180 degrees about y) throw to the other side.
    if (HasGameObject() && transform().right().x < 0) dirDeg = 180.f - dirDeg;
    float sp = random_.Range(speed.x, speed.y);
    // Local positions are kept relative to the object and Draw adds its position back, so the
    // particles follow it; the object's rotation is not applied to them.
    p.position = simulationSpace == SimulationSpace::Local ? start - origin.xy() : start;
    p.velocity = {std::cos(dirDeg * kDeg2Rad) * sp, std::sin(dirDeg * kDeg2Rad) * sp};
    // The floor keeps Draw's age / lifetime from dividing by zero.
    p.lifetime = std::max(0.01f, random_.Range(lifetime.x, lifetime.y));
    p.size = random_.Range(size.x, size.y);
    p.rotation = random_.Range(rotation.x, rotation.y);
    p.angularVelocity = random_.Range(angularVelocity.x, angularVelocity.y);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (playing_) {
        float before = cycleTime_;
        cycleTime_ += dt;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) {
            if (bursts[nextBurst_].time >= before || before == 0) Emit(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        if (rateOverTime > 0) {
            // Fractions carry over: a rate of 3 with dt 0.5 gives 1.5 per step, so one particle is
            // emitted, then two.
            emitCarry_ += rateOverTime * dt;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (cycleTime_ >= duration) {
            if (looping) {
                cycleTime_ -= duration;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    // Clamped at 0 because drag * dt above 1 would reverse the velocity; drag 2 with dt 0.1 keeps
    // 0.8 of it.
    float keep = std::max(0.f, 1.f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Draw(RenderContext& ctx) {
    if (particles_.empty()) return;
    Vec2 base = simulationSpace == SimulationSpace::Local ? transform().position().xy() : Vec2{};
    SpritePtr frame = sprite.empty() ? nullptr : ctx.sprites.Find(sprite);
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        Color c = Color::Lerp(startColor, endColor, t);
        float s = p.size * Lerp(1.f, endSizeFactor, t);
        Vec2 at = base + p.position;
        if (frame) {
            // Sprites are scaled so their larger side is `s` world units.
            Vec2 wh = frame->SizeInUnits();
            // A frame of 2 by 1 units with s = 0.5 gets k = 0.25 and is drawn 0.5 by 0.25. The
            // 0.001 avoids a division by zero for a frame without extent.
            float k = s / std::max(0.001f, std::max(wh.x, wh.y));
            ctx.batch.DrawSprite(*frame, Affine2D::TRS({at.x, at.y}, p.rotation, {k, k}), c);
        } else {
            Affine2D local = Affine2D::TRS({at.x, at.y}, p.rotation, {s, s});
            ctx.batch.DrawRect(FloatRect{-0.5f, -0.5f, 1.f, 1.f}, local, c);
        }
    }
}

} // namespace tf
