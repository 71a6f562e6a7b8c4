/*
 * Copies SortOrder to the canvas on the same object once, in Awake, so later changes to SortOrder
 * do not reach it.
 */
#include "game/presentation/scenery/WorldRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace tf::game {

TF_DEFINE_COMPONENT(WorldRaycaster)

void WorldRaycaster::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("SortOrder", SortOrder);
}

void WorldRaycaster::Awake() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->raycastPriority = SortOrder;
}

} // namespace tf::game
