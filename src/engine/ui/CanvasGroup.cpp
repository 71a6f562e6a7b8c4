/*
 * Exposes the group's fields and setters by name, and answers whether a UI object may react to the
 * pointer by walking up its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace tf {

TF_DEFINE_COMPONENT(CanvasGroup)

void CanvasGroup::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::DeclareOperations(OpTable<CanvasGroup>& t) {
    t.Add("SetAlpha", &CanvasGroup::SetAlpha);
    t.Add("SetInteractable", &CanvasGroup::SetInteractable);
    t.Add("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

// The walk starts at the object itself, so its own group counts. One enabled group with
// interactable off refuses; having no group allows.
bool CanvasGroup::AllowsInteraction(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent()) {
        std::vector<CanvasGroup*> groups;
        t->gameObject().GetComponents<CanvasGroup>(groups);
        for (CanvasGroup* g : groups)
            if (g->enabled() && !g->interactable) return false;
    }
    return true;
}

} // namespace tf
