/*
 * Answers a named operation by playing the referenced effect, and does nothing when none is set.
 */
#include "game/presentation/scenery/BackgroundSpellEffectHandler.h"

#include "game/presentation/scenery/WorldSpellBackgroundEffect.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BackgroundSpellEffectHandler)

void BackgroundSpellEffectHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("effect", effect);
}

void BackgroundSpellEffectHandler::DeclareOperations(OpTable<BackgroundSpellEffectHandler>& t) {
    // AgeBackgroundManager sends this name as text, so it has to stay equal to
    // kStartEffectOperation there.
    t.Add("StartSpellEffect", &BackgroundSpellEffectHandler::StartSpellEffect);
}

void BackgroundSpellEffectHandler::StartSpellEffect() {
    if (WorldSpellBackgroundEffect* e = effect.Get()) e->PlayEffect();
}

} // namespace tf::game
