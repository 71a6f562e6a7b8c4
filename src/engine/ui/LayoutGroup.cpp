/*
 * Places a group's direct children by writing their anchors, sizeDelta and anchoredPosition.
 * ArrangeChildren collects the children that take part, settles their sizes on the cross axis,
 * then on the main axis, and finally walks along the main axis handing out positions. It changes
 * only the children's fields; their transforms move once ApplyLayout runs, which ForceRebuild does
 * right after.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace tf {

TF_DEFINE_COMPONENT(LayoutGroup)

void LayoutGroup::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("padding", padding);
    v("spacing", spacing, ranges::kCoordinate);
    v("childAlignment", childAlignment);
    v("childControlWidth", childControlWidth);
    v("childControlHeight", childControlHeight);
    v("childForceExpandWidth", childForceExpandWidth);
    v("childForceExpandHeight", childForceExpandHeight);
}

void LayoutGroup::DeclareOperations(OpTable<LayoutGroup>& t) {
    t.Add("ForceRebuild", &LayoutGroup::ForceRebuild);
}

void LayoutGroup::ForceRebuild() {
    if (!HasGameObject()) return;
    ArrangeChildren();
    if (RectTransform* rt = GetComponent<RectTransform>()) rt->ApplyLayout();
}

void LayoutGroup::ArrangeChildren() {
    const RectTransform* self = HasGameObject() ? GetComponent<RectTransform>() : nullptr;
    if (!self) return;
    // Index 0 is the width and 1 the height, so the same code serves rows and columns through main
    // and cross.
    struct Entry {
        RectTransform* rt;
        float size[2];
    };
    std::vector<Entry> entries;
    for (Transform* child : transform().Children()) {
        GameObject& c = child->gameObject();
        if (!c.activeSelf()) continue;
        RectTransform* rt = c.GetComponent<RectTransform>();
        if (!rt) continue;
        const LayoutElement* le = c.GetComponent<LayoutElement>();
        // A disabled LayoutElement counts as absent: its ignoreLayout and preferred sizes have no
        // effect.
        if (le && le->enabled() && le->ignoreLayout) continue;
        Vec2 current = rt->size();
        Entry e{rt, {current.x, current.y}};
        if (le && le->enabled()) {
            if (le->preferredWidth >= 0) e.size[0] = le->preferredWidth;
            if (le->preferredHeight >= 0) e.size[1] = le->preferredHeight;
        }
        entries.push_back(e);
    }
    if (entries.empty()) return;

    const int main = MainAxis(), cross = 1 - main;
    const FloatRect r = self->rect();
    const float inner[2] = {r.w - padding.left - padding.right, r.h - padding.top - padding.bottom};
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const float align[2] = {AnchorX(childAlignment), AnchorYFromTop(childAlignment)};

    // The cross axis: fill the padded rectangle when controlled and not given a preferred size.
    for (Entry& e : entries) {
        const LayoutElement* le = e.rt->GetComponent<LayoutElement>();
        const bool hasPreferred =
            le && le->enabled() && (cross == 0 ? le->preferredWidth : le->preferredHeight) >= 0;
        // Forced expansion on the cross axis overrides a preferred size; without it, control fills
        // only the children that have none.
        if (control[cross] && (expand[cross] || !hasPreferred)) e.size[cross] = inner[cross];
    }
    const float n = static_cast<float>(entries.size());
    float total = spacing * (n - 1.f);
    for (const Entry& e : entries)
        total += e.size[main];
    // Room is shared out only when both control and expand are set, and children are never shrunk.
    // With 320 inside, three children of 50 and spacing 10, total is 170, so each child gains 50
    // and the row fills 3 x 100 + 20.
    if (control[main] && expand[main] && total < inner[main]) {
        const float extra = (inner[main] - total) / n;
        for (Entry& e : entries)
            e.size[main] += extra;
        total = inner[main];
    }

    // Offsets from the padded rectangle's top-left corner, x right, y down.
    float along = (inner[main] - total) * align[main];
    for (Entry& e : entries) {
        float off[2];
        off[main] = along;
        off[cross] = (inner[cross] - e.size[cross]) * align[cross];
        along += e.size[main] + spacing;
        RectTransform& rt = *e.rt;
        const float w = e.size[0];
        const float h = e.size[1];
        // With both anchors on the parent's top-left corner the span is zero, so sizeDelta is the
        // whole size, even for a child that was stretched before.
        rt.anchorMin = rt.anchorMax = {0.f, 1.f};
        rt.sizeDelta = {w, h};
        // The position is that of the pivot, and y turns from down to up. Left and top padding of
        // 10, zero offsets and a 100 x 40 child with a centred pivot give (60, -30).
        rt.anchoredPosition = {padding.left + off[0] + w * rt.pivot.x,
                               -(padding.top + off[1]) - h * (1.f - rt.pivot.y)};
    }
}

} // namespace tf
