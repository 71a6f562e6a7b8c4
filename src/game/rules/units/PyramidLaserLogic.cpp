/*
 * Drives the beam as a small state machine in Update, from Charging through Firing and Uncharging
 * back to Idle. StartUpLasers may enter Charging from any state; elapsedTime serves first the
 * delay and then the firing time, so it is reset at each of those starts.
 */
#include "game/rules/units/PyramidLaserLogic.h"

#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/SoundCues.h"

namespace tf::game {

TF_DEFINE_COMPONENT(PyramidLaserLogic)

void PyramidLaserLogic::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("lifeTime", lifeTime, ranges::kSeconds);
    v("elapsedTime", elapsedTime);
    v("maxY", maxY, ranges::kOffset);
    v("minY", minY);
    v("sizeSpeed", sizeSpeed, ranges::kMotion);
    v("fadeSpeed", fadeSpeed, ranges::kFactor);
    v("delay", delay, ranges::kSeconds);
    v("laserSound", laserSound);
    v("startingXScale", startingXScale);
    v("playedSound", playedSound);
    v("status", status);
}

void PyramidLaserLogic::DeclareOperations(OpTable<PyramidLaserLogic>& t) {
    // Lets the method be called by name.
    t.Add("StartUpLasers", &PyramidLaserLogic::StartUpLasers);
}

void PyramidLaserLogic::Start() {
    status = Status::Idle;
    startingXScale = transform().localScale().x;
    minY = transform().localPosition().y;
}

void PyramidLaserLogic::StartUpLasers() {
    // The flag stays set through charging and firing, so a restart then is silent; shrinking
    // clears it, and a restart from there sounds again.
    if (!playedSound) {
        if (laserSound) SoundCues::PlayUISound(laserSound, kLaserSoundVolume);
        playedSound = true;
    }
    status = Status::Charging;
    elapsedTime = 0;
}

void PyramidLaserLogic::Update() {
    const float dt = Time::DeltaTime();
    Vec3 scale = transform().localScale();
    switch (status) {
    case Status::Charging:
        if (elapsedTime < delay) {
            elapsedTime += dt;
            // On the frame that completes the delay the code goes on, so growth begins at once.
            if (elapsedTime < delay) break;
        }
        if (scale.y < maxY) {
            scale.y += sizeSpeed * dt;
            transform().SetLocalScale(scale);
        }
        // Tested separately from the growth, so a beam already at full height fires directly.
        // Overshoot is cut: with maxY 3, a step from 2.9 to 3.1 ends at 3.
        if (scale.y >= maxY) {
            transform().SetLocalScale({startingXScale, maxY, 0});
            status = Status::Firing;
            elapsedTime = 0;
        }
        break;
    case Status::Firing:
        elapsedTime += dt;
        if (lifeTime <= elapsedTime) status = Status::Uncharging;
        break;
    case Status::Uncharging:
        // With maxY 3 and sizeSpeed 6 the beam grows in 0.5 s and shrinks in 1.5 s.
        scale.y -= sizeSpeed / 3 * dt;
        transform().SetLocalScale(scale);
        playedSound = false;
        if (scale.y <= 0) {
            transform().SetLocalScale({startingXScale, 0, 1});
            status = Status::Idle;
        }
        break;
    case Status::Idle:
        break;
    }
}

} // namespace tf::game
