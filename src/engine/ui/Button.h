#pragma once
// Button: a Selectable that reports clicks (press and release on it without a drag in between) while
// interactable: to the data-bound list `onClick` (see UiBinding) and to the code-side event `clicked`.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiBinding.h"

namespace tf {

class Button : public Selectable {
    TF_COMPONENT(Button, Selectable)
public:
    std::vector<UiBinding> onClick; // called first, in order
    Event<> clicked;                // then the code-side listeners

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<Button>& t);

    void OnPointerClick(PointerData& data) override;
    // Clicks from code (as if the player clicked); ignored while not interactable.
    void Click();
};

} // namespace tf
