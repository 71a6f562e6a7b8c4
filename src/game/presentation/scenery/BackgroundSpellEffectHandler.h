#pragma once
// BackgroundSpellEffectHandler: on each age's scenery object; the AgeBackgroundManager asks it by name
// ("StartSpellEffect") to play the age's sky effect. An age without an effect has an empty handler.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class WorldSpellBackgroundEffect;

class BackgroundSpellEffectHandler : public Component {
    TF_COMPONENT(BackgroundSpellEffectHandler, Component)
public:
    Ref<WorldSpellBackgroundEffect> effect; // optional

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<BackgroundSpellEffectHandler>& t);

    void StartSpellEffect();
};

} // namespace tf::game
