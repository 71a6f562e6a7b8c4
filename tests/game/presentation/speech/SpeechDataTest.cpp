// The shipped speech scene (data/speech/speech.json) loads, passes its checks and hides its bubble and bars
// until a speech starts.
#include "SpeechFixture.h"
#include "engine/core/ObjectLoader.h"
#include "engine/runtime/EngineTypes.h"
#include "game/presentation/hud/HudTypes.h"
#include "game/presentation/speech/SpeechSceneTypes.h"

namespace tf::game::testing {
namespace {

class SpeechData : public SpeechFixture {};

TEST_F(SpeechData, TheShippedBubbleLoadsHiddenWithItsBarsOutOfSight) {
    RegisterEngineTypes();
    RegisterHudTypes();
    RegisterSpeechTypes();
    ObjectLoader loader(*world);
    const std::string data = TF_DATA_DIR;
    const auto roots = loader.LoadFolder(data + "/speech");
    EXPECT_NO_THROW(ValidateSpeechTemplates(roots, "speech"));
    const GameObject* scene = world->FindTemplate("SpeechScene");
    ASSERT_NE(scene, nullptr);
    const SpeechBubble* b = scene->GetComponent<SpeechBubble>();
    ASSERT_NE(b, nullptr);
    ASSERT_NE(scene->GetComponent<SpeechSceneVC>(), nullptr);
    EXPECT_FALSE(b->bubble->activeSelf());
    EXPECT_FLOAT_EQ(b->bars->transform().localScale().y, b->bbMaxSize);
    // The bars are scaled about the screen's middle: at bbMaxSize the inner edge of each band lies beyond the
    // reference canvas' edge (320 units from the middle), at bbMinSize inside it.
    for (const Transform* band : b->bars->transform().Children()) {
        const RectTransform* rect = band->gameObject().GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr);
        const float inside = rect->sizeDelta.y - std::abs(rect->anchoredPosition.y); // thickness on screen
        SCOPED_TRACE(band->gameObject().name);
        EXPECT_GE(b->bbMaxSize * (320 - inside), 320);
        EXPECT_LT(b->bbMinSize * (320 - inside), 320);
    }
}

} // namespace
} // namespace tf::game::testing
