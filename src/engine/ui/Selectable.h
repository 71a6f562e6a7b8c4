#pragma once
// Selectable: the pointer-driven base of Button and Toggle. It shows its state on a target graphic:
// colour tint (the graphic's colour times the state's colour) or sprite swap (an Image's sprite replaced by
// the state's sprite while pressed, highlighted or disabled). Pointer events arrive as virtual methods
// (subclasses override them and call Super) and as events for code-side listeners.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace tf {

class Graphic;

enum class SelectableTransition { None, ColorTint, SpriteSwap };
enum class SelectableState { Normal, Highlighted, Pressed, Disabled };

struct SelectableColors {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    void VisitFields(FieldVisitor& v) {
        v("normal", normal);
        v("highlighted", highlighted);
        v("pressed", pressed);
        v("disabled", disabled);
    }
};

struct SelectableSprites {
    std::string highlighted; // empty: the normal sprite
    std::string pressed;
    std::string disabled;
    void VisitFields(FieldVisitor& v) {
        v("highlighted", highlighted);
        v("pressed", pressed);
        v("disabled", disabled);
    }
};

} // namespace tf

TF_ENUM_NAMES(tf::SelectableTransition, {"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2})
TF_ENUM_NAMES(tf::SelectableState, {"Normal", 0}, {"Highlighted", 1}, {"Pressed", 2}, {"Disabled", 3})

namespace tf {

class Selectable : public Component, public PointerHandler {
    TF_COMPONENT(Selectable, Component)
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<Graphic> targetGraphic; // none: the Graphic on this object
    SelectableColors colors;
    SelectableSprites sprites;

    Event<PointerData&> onPointerDown;
    Event<PointerData&> onPointerUp;
    Event<PointerData&> onPointerEnter;
    Event<PointerData&> onPointerExit;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    // Keeps the shown state current when a CanvasGroup above changes.
    void LateUpdate() override { ApplyState(); }

    void SetInteractable(bool on);
    // interactable, and every CanvasGroup above allows interaction.
    bool IsInteractable() const;
    // Replaces the sprite shown while pressed (sprite swap).
    void SetPressedSprite(const std::string& name);
    SelectableState CurrentState() const;
    bool IsPressed() const { return pressed_; }
    bool IsPointerInside() const { return inside_; }
    Graphic* TargetGraphic() const;

    void OnPointerDown(PointerData& data) override;
    void OnPointerUp(PointerData& data) override;
    void OnPointerEnter(PointerData& data) override;
    void OnPointerExit(PointerData& data) override;

    // Shows the current state on the target graphic.
    void ApplyState();

private:
    bool pressed_ = false;
    bool inside_ = false;
};

} // namespace tf
