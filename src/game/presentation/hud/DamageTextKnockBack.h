#pragma once
// DamageTextKnockBack: the older single-style floating number. It rises (drifting sideways when it spins),
// slows down, fades at 1 alpha per second once it has lost half its speed and is removed after `lifeSpan`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class TextRenderer;
}

namespace tf::game {

class DamageTextKnockBack : public Component {
    TF_COMPONENT(DamageTextKnockBack, Component)
public:
    float startSpeed = 1;
    float speedDecay = 0.1f;
    float lifeSpan = 2;
    bool spin = false;
    float timeTilFade = 0;
    float elapsedTime = 0;
    float decay = 0;
    bool fading = false;
    Ref<TextRenderer> ourText;
    float speed = 0;
    float rotationSpeed = 0;
    float sideSpeed = 0;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    // Does nothing: the motion is fixed.
    void Setup(bool isAI) { (void)isAI; }
};

} // namespace tf::game
