#pragma once
// BetterButtonToggleIcon: the look of a BetterToggleButton in its four states (normal, pressed, selected,
// pressed and selected): the background sprites, and the pivot of the icon, which shifts the icon down when
// the button is pressed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Image;
class RectTransform;
} // namespace tf

namespace tf::game {

class BetterToggleButton;

class BetterButtonToggleIcon : public Component {
    TF_COMPONENT(BetterButtonToggleIcon, Component)
public:
    Vec2 normalOffset{0.5f, 0.5f}; // icon pivots per state (0-1 of the icon's rectangle)
    Vec2 pressedOffset{0.5f, 0.5f};
    Vec2 selectedOffset{0.5f, 0.5f};
    Vec2 pressedSelectedOffset{0.5f, 0.5f};
    std::string normalSprite; // button background sprites per state
    std::string pressedSprite;
    std::string selectedSprite;
    std::string pressedSelectedSprite;
    Ref<BetterToggleButton> betterToggleButton; // looked up on the same object when created
    Ref<RectTransform> iconTranform;            // the icon's layout rectangle
    Ref<Image> iconImage;
    std::string normalIcon; // optional icon sprites for unselected / selected
    std::string selectedIcon;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    // Moves the icon's pivot to the offset of the state.
    void UpdateState(bool pressed, bool selected);
};

} // namespace tf::game
