/*
 * Supplies the scenes that the harness tests name in their scenarios. Each builder is stored in
 * SceneManager under its name, so a scenario can refer to it by text and a run can build it later.
 */
#include "HarnessFixture.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/harness/ProbeScene.h"

namespace tf::test {

namespace {
class QuitAtFrame : public Component {
    TF_COMPONENT(QuitAtFrame, Component)
public:
    int frame = 10;
    void Update() override {
        // Equality makes the request in a single frame: with the default, frame 9 passes and frame
        // 10 asks to quit.
        if (Time::FrameCount() == frame) Application::Quit();
    }
};
TF_DEFINE_COMPONENT(QuitAtFrame)
} // namespace

void RegisterHarnessScenes() {
    RegisterProbeScene();
    SceneManager::RegisterScene("_Test/Paused", [](World& w) {
        w.CreateObject("Still");
        Time::SetTimeScale(0);
    });
    SceneManager::RegisterScene("_Test/QuitAt10",
                                [](World& w) { w.CreateObject("Quitter")->AddComponent<QuitAtFrame>(); });
    SceneManager::RegisterScene("_Test/Broken",
                                [](World&) { throw std::runtime_error("missing data/ages.json"); });
}

} // namespace tf::test
