#pragma once
// TowerButtonIconVC: the icon of a tower button: the expand, buy or sell picture, each with a normal and a
// selected look.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/hud/TowerButtonVC.h"

namespace tf {
class Image;
}

namespace tf::game {

class TowerButtonIconVC : public Component {
    TF_COMPONENT(TowerButtonIconVC, Component)
public:
    // One picture of the icon: `normal` while enabled and not selected, `selected` while enabled and
    // selected, neither while disabled.
    struct ToggleImage {
        Ref<Image> normal;
        Ref<Image> selected;
        bool _selected = false;
        bool _enabled = false;
        void VisitFields(FieldVisitor& v);
        void SetEnabled(bool enabled);
        void SetSelected(bool isSelected);
        void Apply();
    };

    ToggleImage buyState;
    ToggleImage sellState;
    ToggleImage expandState;

    void VisitFields(FieldVisitor& v) override;
    void SetState(TowerButtonVC::TowerState state);
    void SetSelected(bool selected);
};

} // namespace tf::game
