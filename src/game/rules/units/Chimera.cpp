/*
 * Swaps one slot's attachment on the SkeletonRenderer of the same object when that object starts.
 * Apply checks the figure first and passes on the answer of SetAttachment; Start ignores the
 * result, so a refused swap never stops the object.
 */
#include "game/rules/units/Chimera.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Chimera)

void Chimera::VisitFields(FieldVisitor& v) {
    v("skeletonDataSource", skeletonDataSource);
    v("attachmentPath", attachmentPath);
    v("targetSlot", targetSlot);
}

void Chimera::Start() {
    Apply();
}

bool Chimera::Apply() {
    SkeletonRenderer* figure = GetComponent<SkeletonRenderer>();
    if (!figure) {
        Log::Warning("Chimera on '" + gameObject().name + "': no SkeletonRenderer; nothing swapped");
        return false;
    }
    // An exact string comparison: a path that differs only in letter case counts as other rig
    // data.
    if (figure->skeleton != skeletonDataSource) {
        Log::Warning("Chimera on '" + gameObject().name + "': the figure is '" + figure->skeleton +
                     "', not '" + skeletonDataSource + "'; nothing swapped");
        return false;
    }
    return figure->SetAttachment(targetSlot, attachmentPath);
}

} // namespace tf::game
