/*
 * Moves, fades and finally destroys one floating number, and holds it inside the camera's view.
 * One of the two Setup overloads must run after the number is created: it sets the starting speed
 * and slowdown and finds the label. Update then moves the number by its effect type, and
 * LateUpdate corrects its x position. The motion values are used up as the number flies, so each
 * number needs its own copy of the component.
 */
#include "game/presentation/hud/DamageText.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/TextRenderer.h"
#include "engine/text/Utf8.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DamageText)

void DamageText::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("effectType", effectType);
    v("startSpeed", startSpeed, ranges::kMotion);
    v("speedDecay", speedDecay, ranges::kFactor);
    v("lifeSpan", lifeSpan, Range::Above(0).Says("seconds above 0"));
    v("fadeSpeed", fadeSpeed, ranges::kFactor);
    v("spin", spin);
    v("elapsedTime", elapsedTime);
    v("decay", decay);
    v("fading", fading);
    v("ourText", ourText);
    v("speed", speed, ranges::kMotion);
    v("rotationSpeed", rotationSpeed, ranges::kAngularSpeed);
    v("sideSpeed", sideSpeed, ranges::kMotion);
    v("direction", direction);
    v("glyphWidthEm", glyphWidthEm, Range::From(0).Says("ems of 0 or more"));
}

void DamageText::Validate(const std::string& file, const std::string& path) const {
    if (!GetComponent<TextRenderer>())
        throw DataError(file, path, "a TextRenderer on the number's object", "none");
}

void DamageText::BeginSetup(EffectType newEffectType, bool shouldSpin) {
    effectType = newEffectType;
    spin = shouldSpin;
    speed = startSpeed;
    decay = speedDecay;
    ourText = GetComponent<TextRenderer>();
    KeepOnScreen(); // from its first picture on
}

void DamageText::LateUpdate() {
    KeepOnScreen();
}

void DamageText::KeepOnScreen() {
    // The stored camera is kept while it is active and enabled; otherwise the main camera is
    // looked up again, which also covers a camera switch.
    if (!camera_ || !camera_->IsActiveAndEnabled()) camera_ = Camera::Main();
    const Camera* camera = camera_.Get();
    // Falls back to a lookup because ourText may not be set before BeginSetup.
    const TextRenderer* label = ourText ? ourText.Get() : GetComponent<TextRenderer>();
    if (!camera || !label) return;
    Transform& t = transform();
    // The absolute value keeps the width positive when a parent mirrors the number with a negative
    // scale.
    const float scale = std::fabs(t.lossyScale().x);
    float width = label->LastDrawnSize().x * scale;
    if (width <= 0) {
        // Not drawn yet: estimated from the characters.
        width = glyphWidthEm * label->fontSize * scale * static_cast<float>(Utf8::CharCount(label->text));
    }
    width += 2 * label->outlineWidth * scale;
    // The stretch of the label left and right of its anchor.
    const float leftPart = label->alignment == TextAlign::Left    ? 0.0f
                           : label->alignment == TextAlign::Right ? width
                                                                  : width / 2;
    const float rightPart = width - leftPart;
    const float centre = camera->transform().position().x;
    const float half = camera->HalfWidth();
    Vec3 p = t.position();
    // The lowest and highest anchor positions that keep both ends in view. With the camera at 0, a
    // half width of 10 and a centred label 2 wide, they are -9 and 9, so a number at -9.8 moves to
    // -9.
    const float lowest = centre - half + leftPart;
    const float highest = centre + half - rightPart;
    // The limits cross when the label is wider than the view, and std::clamp must not be called
    // with crossed limits. A left-aligned label 24 wide is then anchored at -12 for a camera at 0
    // and reaches from -12 to 12.
    const float x = lowest > highest ? centre + (leftPart - rightPart) / 2 : std::clamp(p.x, lowest, highest);
    if (x == p.x) return;
    p.x = x;
    t.SetPosition(p);
}

void DamageText::Setup(bool isAI, EffectType newEffectType, bool shouldSpin) {
    BeginSetup(newEffectType, shouldSpin);
    // Only the look: the damage-number setting must not change the battle.
    Random& rng = CosmeticRandom::Current();
    switch (effectType) {
    case EffectType::BounceUp:
        if (spin) {
            rotationSpeed = static_cast<float>(rng.Range(-50, 50));
            // Ties the drift to the turn: 25 degrees/s gives 0.5 units/s towards -x, and -25 the
            // same towards +x.
            sideSpeed = rotationSpeed / 50.0f;
        }
        break;
    case EffectType::KnockBack:
        // Move gets the negated value, so with a startSpeed of 2 the player's number flies at 3
        // units/s towards -x and the AI's towards +x.
        sideSpeed = startSpeed * 1.5f * (isAI ? -1.0f : 1.0f);
        speed = static_cast<float>(rng.Range(1, 4));
        // Taken off the number's own lifeSpan, so a second Setup would shorten it again.
        lifeSpan -= 0.2f;
        break;
    case EffectType::Stickwar:
        fadeSpeed = 2.5f;
        speed *= 1.95f;
        break;
    }
}

// Leaves rotationSpeed and sideSpeed as they are, so shouldSpin alone causes no drift or turn
// here. BeginSetup must come first, as it finds the label that takes the colour.
void DamageText::Setup(Color newColor, EffectType newEffectType, bool shouldSpin) {
    BeginSetup(newEffectType, shouldSpin);
    if (TextRenderer* label = ourText.Get()) label->color = newColor;
    fadeSpeed = 0.5f;
    fading = true;
}

void DamageText::Move(Vec3 velocity, float dt) {
    Transform& t = transform();
    t.SetPosition(t.position() + velocity * dt);
    if (rotationSpeed != 0) t.Rotate({0, 0, rotationSpeed * dt});
}

void DamageText::Update() {
    const float dt = Time::DeltaTime();
    elapsedTime += dt;
    switch (effectType) {
    case EffectType::BounceUp:
        Move({-sideSpeed, speed, 0}, dt);
        speed -= decay * dt;
        // With a startSpeed of 2 and a decay of 1, fading starts after about one second, at speed
        // 1. Once set, fading stays on.
        if (speed <= startSpeed * 0.5f) fading = true;
        break;
    case EffectType::KnockBack:
        Move({-sideSpeed, speed, 0}, dt);
        speed -= decay * dt;
        sideSpeed *= 0.99f;
        if (speed <= -0.5f) fading = true;
        break;
    case EffectType::Stickwar:
        // While rising, the braking itself grows, by 7 per second and squared. At 2 units/s the
        // speed is held for one step and decay restarts at 2.5; from then on the speed drops ever
        // faster, soon below zero, and the number falls.
        if (direction == Direction::Up) {
            speed -= decay * decay * dt;
            decay += 7.0f * dt;
            if (speed <= 2.0f) {
                speed = 2.0f;
                decay = 2.5f;
                direction = Direction::Down;
            }
        } else {
            speed -= 3.0f * decay * dt;
            decay += 35.0f * dt;
        }
        Move({0, speed, 0}, dt);
        if (elapsedTime >= lifeSpan * 0.5f) fading = true;
        break;
    }
    if (fading)
        if (TextRenderer* label = ourText.Get()) label->SetAlpha(label->Alpha() - fadeSpeed * dt);
    if (elapsedTime >= lifeSpan) world()->Destroy(&gameObject());
}

} // namespace tf::game
