/*
 * Adds two component types to the shared type registry, which has to happen before data that names
 * them is loaded.
 */
#include "game/presentation/publisher/PublisherTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/presentation/publisher/AnimatedSplash.h"
#include "game/presentation/publisher/StartUiManage.h"

namespace tf::game {

void RegisterPublisherTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<StartUiManage>();
    r.Register<AnimatedSplash>();
}

} // namespace tf::game
