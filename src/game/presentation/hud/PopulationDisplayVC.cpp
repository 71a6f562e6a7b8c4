/*
 * Shows an army's population in one label and its maximum in another, and can trigger a flash
 * effect. Start fills both labels; after that didChangePopulation rewrites only the current count,
 * reading it from the army each time.
 */
#include "game/presentation/hud/PopulationDisplayVC.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "game/rules/core/Army.h"

namespace tf::game {

TF_DEFINE_COMPONENT(PopulationDisplayVC)

void PopulationDisplayVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("appearance", appearance);
    v("populationLabel", populationLabel);
    v("maxPopLabel", maxPopLabel);
    v("effectAnimator", effectAnimator);
    v("army", army);
}

void PopulationDisplayVC::Start() {
    didChangePopulation();
    if (Army* a = army.Get())
        if (Label* label = maxPopLabel.Get()) label->SetText("/" + std::to_string(a->MaxPopulation()));
}

void PopulationDisplayVC::didChangePopulation() {
    Army* a = army.Get();
    Label* label = populationLabel.Get();
    if (!a || !label) return;
    const int pop = a->CurrentPopulation();
    if (appearance.showPictographicPopulation) {
        // Counts below zero (more population than the maximum) draw no pictograms rather than failing.
        const int used = std::max(pop, 0);
        // With 12 used of 15 this gives twelve ones and three zeros; with 17 of 15 it gives
        // seventeen ones and no zeros.
        const int free = std::max(a->MaxPopulation() - pop, 0);
        label->SetText(std::string(static_cast<size_t>(used), '1') +
                       std::string(static_cast<size_t>(free), '0'));
        return;
    }
    std::string text = std::to_string(pop);
    // Pads to two characters, so 7 becomes a space and 7, while 12 and 100 stay unchanged.
    if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
    label->SetText(text);
}

void PopulationDisplayVC::FlashOverflowPopulation(int /*neededPop*/) {
    if (Animator* a = effectAnimator.Get()) a->SetTrigger("flash");
}

} // namespace tf::game
