#pragma once
// CanvasGroup: settings for a UI object and everything under it. Nested groups multiply their alpha and
// combine their flags.
#include "engine/core/Component.h"

namespace tf {

class CanvasGroup : public Component {
    TF_COMPONENT(CanvasGroup, Component)
public:
    float alpha = 1.f;          // multiplies the alpha of every graphic below
    bool interactable = true;   // false: buttons, toggles and scroll views below ignore the pointer
    bool blocksRaycasts = true; // false: graphics below are not pointer targets (the pointer passes through)

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<CanvasGroup>& t);
    void SetAlpha(float a) { alpha = a; }
    void SetInteractable(bool on) { interactable = on; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }

    // Whether every enabled group from `o` up its parent chain allows interaction.
    static bool AllowsInteraction(const GameObject& o);
};

} // namespace tf
