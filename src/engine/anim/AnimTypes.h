#pragma once
namespace tf {

// Registers the animation module's component types (Animator, SkeletonRenderer) with the TypeRegistry.
void RegisterAnimTypes();

} // namespace tf
