/*
 * Makes a unit's bar appear on a hit and fade out again. Awake hooks the bar to the Unit on the
 * parent object; health changes then run DecreaseHealth, which resizes the fill, adds alphaColor
 * and restarts the timer that Update waits out before fading. Death goes through UnitKilled, and
 * each effect there ends in DeleteHealthBar. Visibility is just a running colour sum on the
 * sprites, so Start has to take alphaColor off before the first hit adds it.
 */
#include "game/presentation/hud/HealthBar.h"

#include <string>

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/units/BaseUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(HealthBar)

void HealthBar::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("maxPosition", maxPosition, ranges::kOffset);
    v("minPosition", minPosition, ranges::kOffset);
    v("maxSize", maxSize);
    v("positionDifference", positionDifference);
    v("health", health);
    v("healthSprite", healthSprite);
    v("deathSprite", deathSprite);
    v("aiHealthSprite", aiHealthSprite);
    v("displayTimer", displayTimer, Range::From(0).Says("seconds, 0 or more"));
    v("elapsedTime", elapsedTime);
    v("displayHealthBar", displayHealthBar);
    v("alphaColor", alphaColor);
    v("healthBarEffect", healthBarEffect);
}

void HealthBar::Validate(const std::string& file, const std::string& path) const {
    if (!health) throw DataError(file, path + "/health", "the fill sprite's object", "none");
    if (!healthSprite) throw DataError(file, path + "/healthSprite", "a sprite renderer", "none");
    if (!deathSprite) throw DataError(file, path + "/deathSprite", "a sprite renderer", "none");
    // Update fades by this alpha times the frame time, so at 0 the bar would never turn
    // transparent and displayHealthBar would stay set. Written as a negation, the test also
    // rejects NaN.
    if (!(alphaColor.a > 0))
        throw DataError(file, path + "/alphaColor", "an alpha above 0 (the bar must fade)",
                        std::to_string(alphaColor.a));
}

void HealthBar::AddToSprites(Color c) {
    if (SpriteRenderer* s = healthSprite.Get()) s->color = s->color + c;
    if (SpriteRenderer* s = deathSprite.Get()) s->color = s->color + c;
}

void HealthBar::Awake() {
    Transform* parent = transform().parent();
    Unit* unit = parent ? parent->gameObject().GetComponent<Unit>() : nullptr;
    if (!unit) return;
    unit->didChangeHealth.Add(this,
                              [this](float percentOfHealthLeft) { DecreaseHealth(percentOfHealthLeft); });
    unit->didStartDying.Add(this, [this] { UnitKilled(); });
}

void HealthBar::Start() {
    // DecreaseHealth may have run this already; a second pass would read the shrunken fill as
    // maxSize and subtract alphaColor twice.
    if (started_) return;
    started_ = true;
    if (GameObject* fill = health.Get()) maxSize = fill->transform().localScale().x;
    positionDifference = maxPosition - minPosition;
    AddToSprites(Color::Clear() - alphaColor);
    if (!aiHealthSprite.empty())
        if (const BaseUnit* owner = gameObject().GetComponentInParent<BaseUnit>(); owner && owner->isAI())
            if (SpriteRenderer* s = healthSprite.Get()) s->SetSprite(aiHealthSprite);
}

void HealthBar::DecreaseHealth(float percentOfHealthLeft) {
    // A hit in the frame the bar was created comes before its start-up: run it first.
    Start();
    if (GameObject* fill = health.Get()) {
        Transform& t = fill->transform();
        const Vec3 p = t.localPosition();
        // Scaling shrinks the fill around its centre, so the centre moves as well to hold the left
        // end in place: with the default positions, half health gives 0.57 * 0.5 - 0.57 = -0.285.
        t.SetLocalPosition({positionDifference * percentOfHealthLeft + minPosition, p.y, 0});
        t.SetLocalScale({maxSize * percentOfHealthLeft, 1, 1});
    }
    AddToSprites(alphaColor);
    displayHealthBar = true;
    elapsedTime = 0;
}

void HealthBar::Update() {
    if (!displayHealthBar) return;
    const float dt = Time::DeltaTime();
    elapsedTime += dt;
    if (elapsedTime < displayTimer) return;
    AddToSprites(Color::Clear() - alphaColor * dt);
    const SpriteRenderer* fill = healthSprite.Get();
    // The fill alone decides when the fade is over; without a fill renderer it ends at once.
    if (!fill || fill->color.a <= 0) displayHealthBar = false;
}

void HealthBar::UnitKilled() {
    switch (healthBarEffect) {
    case HealthBarEffect::Static:
        DeleteHealthBar();
        break;
    case HealthBarEffect::Falling:
        DropHealthBar();
        break;
    case HealthBarEffect::Exploding:
        ExplodeHealthBar();
        break;
    }
}

void HealthBar::DropHealthBar() {
    if (Collider2D* collider = GetComponent<Collider2D>()) collider->SetEnabled(true);
    if (!GetComponent<Rigidbody2D>()) gameObject().AddComponent<Rigidbody2D>();
    // This only schedules the removal, so the body has kRemoveDelay seconds to fall.
    DeleteHealthBar();
}

void HealthBar::ExplodeHealthBar() {
    if (ParticleSystem* burst = GetComponent<ParticleSystem>()) burst->Play();
    DeleteHealthBar();
}

void HealthBar::DeleteHealthBar() {
    DecreaseHealth(0);
    if (GameObject* fill = health.Get()) {
        // DecreaseHealth(0) leaves the y and z scale at 1; this collapses them too until the
        // object is destroyed.
        fill->transform().SetLocalScale({0, 0, 0});
        world()->Destroy(&gameObject(), kRemoveDelay);
    }
}

} // namespace tf::game
