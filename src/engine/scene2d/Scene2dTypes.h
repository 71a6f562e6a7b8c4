#pragma once
namespace tf {

// Registers scene2d's component types (Camera, SpriteRenderer, TextRenderer, RigRenderer when the anim module
// is built) with the TypeRegistry, so data files can name them. Safe to call more than once.
void RegisterScene2dTypes();

} // namespace tf
