#pragma once
// LightningSpellParticle: a bolt that does not move. It fades out; while it is still bright it hurts the
// first enemy unit it touches. The ground does not stop it.
#include <string>
#include <vector>

#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/spells/WorldSpellParticle.h"

namespace tf::game {

class LightningSpellParticle : public WorldSpellParticle {
    TF_COMPONENT(LightningSpellParticle, WorldSpellParticle)
public:
    // Below this alpha the bolt can no longer hit.
    static constexpr float kLastHitAlpha = 0.7f;

    std::vector<std::string> textures; // sprites, one picked at random
    float spawnYChange = 0;            // the bolt is moved down this far when set up
    float fadeSpeed = 0;               // alpha lost per second
    Ref<GameObject> impactPoint;       // where the impact animation appears
    Ref<GameObject> impactAnimation;   // template of the impact animation
    bool hitSomething = false;
    Ref<SpriteRenderer> ourRenderer; // the bolt's sprite (its own object's when not set)

    void VisitFields(FieldVisitor& v) override;

    void Awake() override;
    void Start() override;
    void Setup(bool isAI, BaseSpell* newParentSpell) override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace tf::game
