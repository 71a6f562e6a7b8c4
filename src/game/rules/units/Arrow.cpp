/*
 * Launches an arrow, attaches it to what it touches and fades it out. Setup starts the flight,
 * OnTriggerEnter2D handles the contact, and Update counts elapsedTime only once flying is false,
 * then lowers the sprite's alpha until the object is destroyed.
 */
#include "game/rules/units/Arrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Arrow)

namespace {
constexpr float kHeadStartFrames = 3;
constexpr float kGoneAlpha = 0.01f; // removed once the fade reaches this alpha
} // namespace

void Arrow::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("minShotAngle", minShotAngle, ranges::kAngle);
    v("maxShotAngle", maxShotAngle, ranges::kAngle);
    v("timeTilFade", timeTilFade);
    v("fadeTime", fadeTime);
    v("elapsedTime", elapsedTime);
    v("fading", fading);
}

void Arrow::Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) {
    damage = _damage;
    sender = newSender;
    Launch(Random::Current().Range(minShotAngle, maxShotAngle), isAI, _speed, kHeadStartFrames);
}

void Arrow::Update() {
    Super::Update();
    float dt = Time::DeltaTime();
    if (!flying) {
        elapsedTime += dt;
        if (elapsedTime >= timeTilFade) fading = true;
    }
    if (fading) {
        SpriteRenderer* r = ourRenderer.Get();
        if (!r) {
            // With no sprite to fade, the arrow goes as soon as the fade would begin.
            world()->Destroy(&gameObject());
            return;
        }
        // With fadeTime 1 and frames of 0.02 seconds, alpha drops by 0.02 a frame, about 50 frames
        // from full.
        r->color.a -= dt / fadeTime;
        if (r->color.a <= kGoneAlpha) world()->Destroy(&gameObject());
    }
}

void Arrow::OnTriggerEnter2D(Collider2D& col) {
    GameObject& other = col.gameObject();
    Transform& root = col.transform().root();
    if (other.layer() != gameObject().layer() && root.gameObject().layer() == enemyLayer) {
        // The arrow attaches to the collider it touched, perhaps a moving child part, while the
        // hit goes to the root object.
        StickInObject(col.transform());
        HitObject(root);
    } else if (root.gameObject().layer() == groundLayer) {
        StickInObject(col.transform());
        HitGround(col.transform());
    } else if (other.layer() == baseLayer) {
        transform().SetParent(&col.transform(), true);
        HitObject(col.transform());
    }
}

} // namespace tf::game
