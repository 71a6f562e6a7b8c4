/*
 * Shows a lightning bolt that fades where it stands and hurts enemy units touching its collider.
 * Setup gives it a random look and its final height, Start adds sound and impact animation, and
 * Update lowers the sprite's alpha. Fading and contacts share hitSomething: a bolt that has hit
 * nothing when its alpha falls below kLastHitAlpha loses collider and body and is removed shortly
 * after.
 */
#include "game/rules/spells/LightningSpellParticle.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(LightningSpellParticle)

namespace {
constexpr float kLightningSpawnVolume = 0.8f;
constexpr float kRemoveAfterFade = 1; // seconds a faded bolt stays
} // namespace

void LightningSpellParticle::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("textures", textures);
    v("spawnYChange", spawnYChange, ranges::kOffset);
    v("fadeSpeed", fadeSpeed, ranges::kFactor);
    v("impactPoint", impactPoint);
    v("impactAnimation", impactAnimation);
    v("hitSomething", hitSomething);
    v("ourRenderer", ourRenderer);
}

void LightningSpellParticle::Awake() {
    if (!ourRenderer) ourRenderer = GetComponent<SpriteRenderer>();
}

void LightningSpellParticle::Start() {
    PlaySpawnSound(kLightningSpawnVolume);
    const GameObject* animation = impactAnimation.Get();
    const GameObject* point = impactPoint.Get();
    if (animation && point)
        world()->Instantiate(*animation, point->transform().position(), point->transform().rotation());
}

void LightningSpellParticle::Setup(bool isAI, BaseSpell* newParentSpell) {
    WorldSpellParticle::Setup(isAI, newParentSpell);
    Random& random = Random::Current();
    if (SpriteRenderer* sprite = ourRenderer.Get(); sprite && !textures.empty())
        sprite->SetSprite(random.Pick(textures));
    // Draws of 50 and above turn the bolt half round about y, which mirrors it, so about half of
    // them are flipped.
    if (random.Range(0, 100) >= 50) transform().Rotate(Vec3{0, 180, 0});
    // A bolt created at y 30 with spawnYChange 12 ends up at 18.
    transform().SetPosition(transform().position() - Vec3{0, spawnYChange, 0});
}

void LightningSpellParticle::Update() {
    SpriteRenderer* sprite = ourRenderer.Get();
    if (!sprite) return;
    // At fadeSpeed 2, a bolt starting at alpha 1 reaches 0 in half a second.
    sprite->color.a -= fadeSpeed * Time::DeltaTime();
    if (sprite->color.a < kLastHitAlpha && !hitSomething) {
        // Setting the flag here also makes this branch run once, so the removal is scheduled a
        // single time.
        hitSomething = true;
        DisableCollider();
        RemovePhysicsBody();
        world()->Destroy(&gameObject(), kRemoveAfterFade);
    }
}

void LightningSpellParticle::OnTriggerEnter2D(Collider2D& other) {
    GameObject& hit = other.gameObject();
    if (hit.layer() == gameObject().layer()) return;
    GameObject& root = hit.transform().root().gameObject();
    if (root.layer() == enemyLayer) {
        hitSomething = true;
        // The qualified call runs the base version even if a derived class overrides HitObject.
        WorldSpellParticle::HitObject(root);
    }
}

} // namespace tf::game
