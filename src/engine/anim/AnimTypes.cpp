/*
 * Hands Animator and SkeletonRenderer to the shared TypeRegistry instance, one Register call for
 * each type.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/TypeInfo.h"

namespace tf {

void RegisterAnimTypes() {
    TypeRegistry::Instance().Register<Animator>();
    TypeRegistry::Instance().Register<SkeletonRenderer>();
}

} // namespace tf
