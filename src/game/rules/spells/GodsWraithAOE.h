#pragma once
// GodsWraithAOE: the one-shot area blow of the last age's special unit and of the Voltornator's hero. After
// the per-frame steps it hurts every enemy unit and every base within its radius once, as a blow of its
// sender (counter bonus and armour apply), then its component goes; the effect's object stays for its looks.
// The volt blow deals 2.5 times its damage to each Special unit it meets. No blow hurts its own side's base.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class BaseUnit;

class GodsWraithAOE : public Component {
    TF_COMPONENT(GodsWraithAOE, Component)
public:
    // The volt blow's factor against a Special unit (that unit's hit only).
    static constexpr float kVoltSpecialFactor = 2.5f;

    AudioClipRef explosionSound; // optional, at the blow
    float radius = 0;
    float damage = 0;
    int enemyLayer = 9;
    Ref<BaseUnit> sender;
    int baseLayer = 12; // collision layer of the bases
    bool isVoltonator = false;

    void VisitFields(FieldVisitor& v) override;

    // Called by the creator right after creating the blow.
    void Setup(int targetLayer, float newDamage, BaseUnit* senderUnit, bool isVolt);
    // The blow, once.
    void LateUpdate() override;
    virtual void HitObject(GameObject& objectHit);
    virtual void HitBase(GameObject& objectHit);

private:
    bool done_ = false;
};

} // namespace tf::game
