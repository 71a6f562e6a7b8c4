#pragma once
// PoisonDoT: the poison a general's bleed attack leaves on a unit. Every 0.5 seconds (the first tick 0.5 s
// after it was added) the unit takes `damage` from the general through TakeDamage, so the counter bonus and
// armour apply. It never ends on its own: it ticks on, also on the dead body, until the unit's object goes.
// A further bleed hit only calls ExtendLife, so poisons do not stack.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class BaseUnit;
class Unit;

class PoisonDoT : public Component {
    TF_COMPONENT(PoisonDoT, Component)
public:
    Ref<Unit> poisonedUnit;
    Ref<BaseUnit> spellMaster; // the attacker, sender of every tick
    Ref<GameObject> poisonAni; // the poison effect object, removed once the unit is dead
    float elapsedTime = 0.5f;  // seconds to the next tick
    float damage = 25;         // per tick, before the counter bonus and armour
    AudioClipRef soundEffect;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<PoisonDoT>& t);

    // `attackingUnit` is the poisoned unit, `sender` the general. A side past its fifth age takes 2 x its age
    // more per tick; a Special unit twice the damage. The sound follows 0.3 s later.
    void SetUp(BaseUnit* attackingUnit, BaseUnit* sender, GameObject* poisonAnimation, AudioClipRef newSE);
    // Further bleed hits: nothing changes.
    void ExtendLife(float amount) { (void)amount; }
    void PlaySoundDelay();
    void Update() override;
};

} // namespace tf::game
