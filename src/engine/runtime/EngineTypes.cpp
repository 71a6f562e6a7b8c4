/*
 * Fills the type registry with the engine's components, partly through one register function per
 * module and partly class by class.
 */
#include "engine/runtime/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audiocomp/AudioListener.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/core/TypeInfo.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/publisher/AdRequest.h"
#include "engine/publisher/AdvertPage.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/runtime/DemoFigure.h"
#include "engine/runtime/DemoHud.h"
#include "engine/scene2d/Scene2dTypes.h"
#include "engine/ui/UiTypes.h"

namespace tf {

void RegisterEngineTypes() {
    RegisterPhysicsTypes();
    RegisterAnimTypes();
    RegisterScene2dTypes();
    RegisterUiTypes();
    // These classes are registered directly on the shared registry. A new engine component needs a
    // line here or in its module's register function before data files can name it.
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<ParticleSystem>();
    r.Register<AudioSource>();
    r.Register<AudioListener>();
    r.Register<DemoFigure>();
    r.Register<DemoHud>();
    // The publisher stand-in's pages and the data-bound advert requests.
    r.Register<LocalPublisher>();
    r.Register<AdvertPage>();
    r.Register<AdRequest>();
}

} // namespace tf
