#pragma once
// TowerButtonStateVC: the marker a tower button draws on its block in the world: the expand, buy or sell
// picture, tinted with its selection colour (or the unselected tint while another block is selected).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/hud/TowerButtonVC.h"

namespace tf {
class Image;
}

namespace tf::game {

class TowerButtonStateVC : public Component {
    TF_COMPONENT(TowerButtonStateVC, Component)
public:
    Ref<Image> buyState;
    Ref<Image> sellState;
    Ref<Image> expandState;
    Color buySelectionTint = Color::White();
    Color sellSelectionTint = Color::White();
    Color expandSelectionTint = Color::White();
    Color unSelectionTint = Color::White();

    void VisitFields(FieldVisitor& v) override;
    void SetState(TowerButtonVC::TowerState state);
    void SetSelected(bool selected);
};

} // namespace tf::game
