#pragma once
// AgeBackgroundManager: the scenery of the battlefield, one scene object per age, and the sky effect a cast
// starts in it. Only the player's casts start effects, and the casts of the general Hades. Each age object's
// effect is started by name ("StartSpellEffect", answered by the BackgroundSpellEffectHandler on it), so an
// age object may carry any component that answers it. The world scenery follows the world age
// (MatchPresentation); a side's own scenery names its `team` and follows that side's age-ups.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class Team;

class AgeBackgroundManager : public Component {
    TF_COMPONENT(AgeBackgroundManager, Component)
public:
    Ref<GameObject> Age1, Age2, Age3, Age4, Age5, Age6, Age7; // the scenery of each age
    int currentAge = 1;
    Ref<Team> team; // a side whose own age this scenery shows (optional)

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    static void DeclareOperations(OpTable<AgeBackgroundManager>& t);

    // Shows the scenery of `age` (from 1) and hides the others.
    void NewAge(int age);
    // After a successful cast: the current age's effect (none in age six, which the bomber plane starts).
    void StartSpellBackgroundEffect(bool isAI);
    // At the end of a bomber plane's flight: the age-six effect, never for the AI.
    void StartAge6SpellEffect(bool isAI);
    int PlayerWorldAge() const { return currentAge; }

private:
    GameObject* AgeObject(int age) const;
};

} // namespace tf::game
