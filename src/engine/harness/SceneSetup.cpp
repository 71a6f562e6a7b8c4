#include "engine/harness/SceneSetup.h"

#include "engine/harness/ProbeScene.h"

namespace tf {

// Default until the game defines its own (see SceneSetup.h). Keep this file free of anything else: the
// linker must never need it for another symbol.
__attribute__((weak)) void RegisterAllScenes() {
    RegisterProbeScene();
}

} // namespace tf
