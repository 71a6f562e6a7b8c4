#pragma once
// PopulationDisplayVC: the army's used population against its maximum ("12" "/60"), or as a row of filled and
// empty pictograms ("1" and "0" in a pictogram font).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Animator;
class Label;
} // namespace tf

namespace tf::game {

class Army;

struct PopulationAppearanceSettings {
    bool showPictographicPopulation = false;
    void VisitFields(FieldVisitor& v) { v("showPictographicPopulation", showPictographicPopulation); }
};

class PopulationDisplayVC : public Component {
    TF_COMPONENT(PopulationDisplayVC, Component)
public:
    PopulationAppearanceSettings appearance;
    Ref<Label> populationLabel;
    Ref<Label> maxPopLabel;
    Ref<Animator> effectAnimator; // trigger "flash"
    Ref<Army> army;               // set by the HUD

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    void didChangePopulation();
    // The argument is not used.
    void FlashOverflowPopulation(int neededPop);
};

} // namespace tf::game
