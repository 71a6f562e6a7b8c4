/*
 * Draws a two-bone skeleton through RigRenderer and checks the pixels where each slot should land.
 * It is compiled only when TF_HAVE_ANIM is set, as it needs the animation headers. The fixture
 * adds solid frames to the renderer's sprite library and builds a rig that refers to them; the
 * test then changes rotation, tint and visibility, drawing a new frame after each change.
 */
#if TF_HAVE_ANIM
#include "Scene2dTestUtil.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/scene2d/RigRenderer.h"

namespace tf {
namespace {

class RigRendererTest : public SceneRenderTest {
protected:
    // Two solid 1 x 1 unit frames in the library under the atlas the rig names ("art/test/rig").
    void AddFrame(const std::string& name, Color c) {
        auto tex = std::make_shared<RuntimeTexture>(100, 100);
        tex->Fill(c);
        tex->Apply();
        textures.push_back(tex);
        renderer.Sprites().Add("test/rig/" + name, tex->CreateSprite());
    }
    // The frames are registered as "test/rig/...", without the "art/" that the rig's atlas name
    // starts with. The body covers x -0.5..0.5 around the root; the head, centred on the neck at
    // (0.5, 1), covers x 0..1 and y 0.5..1.5.
    SkeletonRenderer* Rig() {
        AddFrame("body", Color{1, 0, 0, 1});
        AddFrame("head", Color{0, 1, 0, 1});
        const auto doc = nlohmann::json::parse(R"({"atlas": "art/test/rig",
            "bones": [{"name": "root"}, {"name": "neck", "parent": "root", "x": 0.5, "y": 1}],
            "slots": [{"name": "head", "bone": "neck", "attachment": "head", "order": 1},
                      {"name": "body", "bone": "root", "attachment": "body", "order": 0}],
            "skins": {"default": {"head": {"head": {}}, "body": {"body": {}}}}})");
        GameObject* o = world.CreateObject("Rig");
        auto* rig = o->AddComponent<SkeletonRenderer>();
        rig->SetSkeletonData(Skeleton::FromJson(doc, "rig.skeleton.json", "test"));
        o->AddComponent<RigRenderer>();
        return rig;
    }
};

TEST_F(RigRendererTest, DrawsTheSlotsAtTheirBonesTintedAndMirrored) {
    SkeletonRenderer* rig = Rig();
    PixelBuffer img = Frame();
    EXPECT_PRED2(Near, PixelAt(img, 0, 0), kRed8);
    EXPECT_PRED2(Near, PixelAt(img, 0.5f, 1), kGreen8);
    EXPECT_PRED2(Near, PixelAt(img, -0.5f, 1), kBlack8);

    rig->transform().SetEulerAngles({0, 180, 0}); // facing left: the neck's offset mirrors
    // The tint multiplies each channel: the body's red becomes 255 * 0.5, about 128, while the
    // head stays pure green because the green factor is 1.
    rig->color = Color{0.5f, 1, 1, 1};
    img = Frame();
    EXPECT_PRED2(Near, PixelAt(img, -0.5f, 1), kGreen8);
    EXPECT_PRED3(NearTol, PixelAt(img, 0, 0), (Color8{128, 0, 0, 255}), 3);

    rig->GetComponent<RigRenderer>()->hidden = true;
    EXPECT_PRED2(Near, PixelAt(Frame(), 0, 0), kBlack8);
}

} // namespace
} // namespace tf
#endif
