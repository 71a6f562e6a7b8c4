#pragma once
// MainMenuButtonHandler: locks and unlocks the menu's buttons together (during screen transitions).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Button;
}

namespace tf::game {

class MainMenuButtonHandler : public Component {
    TF_COMPONENT(MainMenuButtonHandler, Component)
public:
    std::vector<Ref<Button>> worldButtons;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<MainMenuButtonHandler>& t);
    void ChangeInteractable(bool interactable);
};

} // namespace tf::game
