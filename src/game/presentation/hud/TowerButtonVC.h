#pragma once
// TowerButtonVC: one button of the turret menu's left column, standing for one tower block of the player's
// base. Shows what can be done with the block (expand, buy, sell) on its icon and on a marker drawn on the
// block itself, and tells the menu when it is pressed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace tf {
class Image;
}

namespace tf::game {

class BetterToggleButton;
class TowerBlock;
class TowerButtonIconVC;
class TowerButtonStateVC;

class TowerButtonVC : public Component {
    TF_COMPONENT(TowerButtonVC, Component)
public:
    enum class TowerState : int { Inactive = 0, Expandable = 1, Empty = 2, Filled = 3 };
    using TowerButtonPressedDelegate = Event<TowerButtonVC* /*button*/, TowerState /*state*/>;

    Ref<TowerButtonStateVC> cursor; // the marker drawn on the tower block in the world
    Vec3 cursorOffset; // world offset of the marker from the turret's place (above a mounted turret)
    Ref<TowerButtonIconVC> buttonIcon;
    Ref<TowerBlock> towerBlock;
    std::vector<Ref<Image>> chevronBackings; // one per tower position; index towerPosition - 1 is used
    Color unselectedChevronTint = Color::White();
    Ref<BetterToggleButton> betterToggleButton;
    int needsCursorPosUpdate = 0; // frames left in which the marker is moved onto the block
    TowerButtonPressedDelegate towerButtonPressedDelegate;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<TowerButtonVC>& t);
    // Moves the marker onto the block while needsCursorPosUpdate counts down.
    void LateUpdate() override;

    // Expandable (the next block to buy), else Filled, else Empty (bought), else Inactive.
    TowerState towerState() const;
    void SetSelected(TowerBlock* selected);
    void UpdateForTowerBlock();
    // Bound to the button.
    void OnButtonClick();

private:
    Image* Chevron() const;
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::TowerButtonVC::TowerState, {"Inactive", 0}, {"Expandable", 1}, {"Empty", 2},
              {"Filled", 3})
