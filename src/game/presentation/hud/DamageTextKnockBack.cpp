/*
 * Runs a floating number with a single motion that needs no Setup call. Start copies the data
 * values into the working speed and decay and finds the label; Update then moves the number, slows
 * it, fades it and destroys its object when the time is up.
 */
#include "game/presentation/hud/DamageTextKnockBack.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene2d/TextRenderer.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DamageTextKnockBack)

void DamageTextKnockBack::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("startSpeed", startSpeed, ranges::kMotion);
    v("speedDecay", speedDecay, ranges::kFactor);
    v("lifeSpan", lifeSpan);
    v("spin", spin);
    v("timeTilFade", timeTilFade);
    v("elapsedTime", elapsedTime);
    v("decay", decay);
    v("fading", fading);
    v("ourText", ourText);
    v("speed", speed, ranges::kMotion);
    v("rotationSpeed", rotationSpeed, ranges::kAngularSpeed);
    v("sideSpeed", sideSpeed, ranges::kMotion);
}

void DamageTextKnockBack::Start() {
    speed = startSpeed;
    decay = speedDecay;
    ourText = GetComponent<TextRenderer>();
    // A positive side speed moves towards -x, as Update negates it. Without spin the value from
    // the data stays.
    if (spin) sideSpeed = 3;
}

void DamageTextKnockBack::Update() {
    const float dt = Time::DeltaTime();
    elapsedTime += dt;
    Transform& t = transform();
    t.SetPosition(t.position() + Vec3{-sideSpeed, speed, 0} * dt);
    if (rotationSpeed != 0) t.Rotate({0, 0, rotationSpeed * dt});
    speed -= decay * dt;
    // With a startSpeed of 2 and a decay of 0.5, this is reached after about two seconds. The fade
    // then continues until the object is destroyed.
    if (speed <= startSpeed * 0.5f) fading = true;
    if (fading)
        if (TextRenderer* label = ourText.Get()) label->SetAlpha(label->Alpha() - 1.0f * dt);
    if (elapsedTime >= lifeSpan) world()->Destroy(&gameObject());
}

} // namespace tf::game
