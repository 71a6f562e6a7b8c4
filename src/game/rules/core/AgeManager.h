#pragma once
// AgeManager: counts a side's age (from 0 here; Team::CurrentAge counts from 1) and knows the XP price of
// the next evolution. Entry i of `evolutions` is the step from age i + 1 to age i + 2; the last entry belongs
// to the last age and is never applied, but its price is still what an evolution at the last age is
// compared with.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class Team;

class AgeManager : public Component {
    TF_COMPONENT(AgeManager, Component)
public:
    struct Evolution {
        Ref<AgeManager> ageManager; // back reference, set when the manager is created
        int expCost = 0;            // XP price of leaving this entry's age
        std::string name;           // title shown for the next evolution
        std::string description;
        std::string icon; // sprite name
        void VisitFields(FieldVisitor& v);
        // 0 when the settings make evolutions free.
        int ExpCost() const;
    };

    Ref<Team> team; // set by the team when it is created
    std::vector<Evolution> evolutions;
    int currentAge = 0; // from 0

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    int CurrentAge() const { return currentAge; }
    bool AtMaxAge() const { return currentAge >= static_cast<int>(evolutions.size()) - 1; }
    // The entry at currentAge (the scene supplies one per age, so it always exists in a built match).
    const Evolution& NextEvolution() const;
    void Evolve() { ++currentAge; }
};

} // namespace tf::game
