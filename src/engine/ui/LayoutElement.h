#pragma once
// LayoutElement: how a child takes part in its parent's layout group.
#include "engine/core/Component.h"

namespace tf {

class LayoutElement : public Component {
    TF_COMPONENT(LayoutElement, Component)
public:
    bool ignoreLayout = false;    // leave the layout: the group neither places nor sizes this child
    float preferredWidth = -1.f;  // UI units; negative: the child's current width
    float preferredHeight = -1.f; // UI units; negative: the child's current height

    void VisitFields(FieldVisitor& v) override;
    void SetIgnoreLayout(bool on) { ignoreLayout = on; }
};

} // namespace tf
