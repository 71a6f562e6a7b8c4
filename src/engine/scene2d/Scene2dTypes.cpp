/*
 * Registers the scene component types with the type registry; the rig renderer joins only in
 * builds where TF_HAVE_ANIM is set.
 */
#include "engine/scene2d/Scene2dTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextRenderer.h"
#if TF_HAVE_ANIM
#include "engine/scene2d/RigRenderer.h"
#endif

namespace tf {

void RegisterScene2dTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Camera>();
    r.Register<SpriteRenderer>();
    r.Register<TextRenderer>();
#if TF_HAVE_ANIM
    r.Register<RigRenderer>();
#endif
}

} // namespace tf
