#pragma once
// Chimera: a part of a figure swapped for another drawn in the same rig data. When the figure starts, the
// slot `targetSlot` of its SkeletonRenderer shows the attachment `attachmentPath` of that slot instead of its
// default (Hades' hero wears his crown of blue flame this way). The figure must be built from
// `skeletonDataSource`; a figure of other rig data, a missing slot or attachment keeps the figure as it is
// and says so in the log.
#include <string>

#include "engine/core/Component.h"

namespace tf::game {

class Chimera : public Component {
    TF_COMPONENT(Chimera, Component)
public:
    std::string skeletonDataSource; // the rig data the figure is built from ("units/hero_hades/hero_hades")
    std::string attachmentPath;     // the attachment's name in the slot ("head_flaming")
    std::string targetSlot;         // the slot to swap ("head")

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    // The swap itself; false (logged) when the figure cannot take it.
    bool Apply();
};

} // namespace tf::game
