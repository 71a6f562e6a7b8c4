/*
 * Builds a small fixture scene of three moving probes and makes both the component type and the
 * scene builder known to the engine.
 */
#include "engine/harness/ProbeScene.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/harness/DemoProbe.h"

namespace tf {

static void BuildProbes(World& world) {
    GameObject* first = nullptr;
    for (int i = 1; i <= 3; ++i) {
        GameObject* o = world.CreateObject("Probe" + std::to_string(i));
        o->tag = "Probe";
        // Places the probes at x = 2, 4 and 6.
        o->transform().SetPosition(Vec3{static_cast<float>(i) * 2.0f, 0, 0});
        auto* probe = o->AddComponent<DemoProbe>();
        // Braces evaluate left to right, so x is drawn before y and a seed gives the same
        // velocities each time.
        probe->velocity = Vec3{world.random().Range(-3.0f, 3.0f), world.random().Range(-1.0f, 1.0f), 0};
        if (i == 1) {
            probe->reportEvery = 0.5f;
            first = o;
        }
    }
    world.CreateObject("Marker", &first->transform());
}

void RegisterProbeScene() {
    TypeRegistry::Instance().Register<DemoProbe>();
    SceneManager::RegisterScene(kProbeSceneName, BuildProbes);
}

} // namespace tf
