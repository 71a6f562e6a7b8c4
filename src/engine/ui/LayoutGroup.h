#pragma once
// LayoutGroup: arranges the active children of its object in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup) inside its rectangle minus the padding, `spacing` apart, the block aligned by
// childAlignment. Children with a LayoutElement that says ignoreLayout keep their own placement. A child's
// size along either axis is its LayoutElement's preferred size when set, else its current size; with
// "control child size" on the cross axis and no preferred size, the child fills the padded rectangle.
// childForceExpand on the main axis shares the free room equally among the children. Placed children get
// top-left anchors. The canvas arranges groups before it draws and raycasts; ForceRebuild does it now.
#include "engine/core/Component.h"
#include "engine/core/FieldRanges.h"
#include "engine/ui/TextAnchor.h"

namespace tf {

class RectTransform;

// Padding in UI units.
struct RectPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
    void VisitFields(FieldVisitor& v) {
        v("left", left, ranges::kExtent);
        v("right", right, ranges::kExtent);
        v("top", top, ranges::kExtent);
        v("bottom", bottom, ranges::kExtent);
    }
};

} // namespace tf

namespace tf {

class LayoutGroup : public Component {
    TF_COMPONENT(LayoutGroup, Component)
public:
    RectPadding padding;
    float spacing = 0.f; // UI units between neighbours
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<LayoutGroup>& t);

    // Arranges the children now and places them.
    void ForceRebuild();
    // Arranges the children (sizes and anchored positions) without applying the placement.
    void ArrangeChildren();

protected:
    // 0: a row (x is the main axis), 1: a column.
    virtual int MainAxis() const = 0;
};

} // namespace tf
