#include "Scene2dTestUtil.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteBatch.h"

namespace tf {
namespace {

// A screen-space renderer filling a rectangle given in y-up screen pixels.
class ScreenPanel : public Renderer {
    TF_COMPONENT(ScreenPanel, Renderer)
public:
    FloatRect rect;
    Color colour = Color::White();
    bool InScreenSpace() const override { return true; }
    void Draw(RenderContext& ctx) override { ctx.batch.DrawRect(rect, Affine2D::Identity(), colour); }
};
TF_DEFINE_COMPONENT(ScreenPanel)

class DrawOrderTest : public SceneRenderTest {};

std::vector<std::string> Names(const std::vector<Renderer*>& order) {
    std::vector<std::string> out;
    for (Renderer* r : order)
        out.push_back(r->gameObject().name);
    return out;
}

TEST_F(DrawOrderTest, SortsByLayerThenOrderThenCreation) {
    Square("units 0", {}, 1, Color::White(), 0, "Units");
    Square("default 10", {}, 1, Color::White(), 10);
    Square("default 9 first", {}, 1, Color::White(), 9);
    Square("background 100", {}, 1, Color::White(), 100, "Background");
    Square("default 9 second", {}, 1, Color::White(), 9);
    Square("default -3", {}, 1, Color::White(), -3);
    EXPECT_EQ(Names(renderer.DrawOrder()),
              (std::vector<std::string>{"background 100", "default -3", "default 9 first", "default 9 second",
                                        "default 10", "units 0"}));
}

TEST_F(DrawOrderTest, FiveMinusIndexOrdersPutTheFirstSpawnedOnTop) {
    // Units queued front to back get order 5 - n: the first of a wave draws over the ones behind it.
    for (int n = 0; n < 7; ++n)
        Square("unit " + std::to_string(n), {}, 1, Color::White(), 5 - n, "Units");
    EXPECT_EQ(Names(renderer.DrawOrder()), (std::vector<std::string>{"unit 6", "unit 5", "unit 4", "unit 3",
                                                                     "unit 2", "unit 1", "unit 0"}));
}

TEST_F(DrawOrderTest, SkipsHiddenObjectsAndDisabledRenderers) {
    Square("shown", {}, 1, Color::White());
    Square("disabled", {}, 1, Color::White())->SetEnabled(false);
    Square("inactive", {}, 1, Color::White())->gameObject().SetActive(false);
    EXPECT_EQ(Names(renderer.DrawOrder()), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawOrderTest, UnknownLayerIsLoggedAndDrawsInTheFirstLayer) {
    Log::Clear();
    SpriteRenderer* typo = Square("typo", {}, 1, Color::White(), 0, "Unitz");
    Square("background", {}, 1, Color::White(), -5, "Background");
    EXPECT_EQ(typo->SortingLayerIndex(), 0);
    EXPECT_EQ(Names(renderer.DrawOrder()), (std::vector<std::string>{"background", "typo"}));
    EXPECT_EQ(Log::CountLevel(LogLevel::Warning), 1); // once, not every frame
    typo->SetSortingLayer("Units");
    EXPECT_EQ(typo->SortingLayerIndex(), 2);
}

TEST_F(DrawOrderTest, HigherOrderAndLaterLayerWinOnScreen) {
    // Overlapping squares at the centre: order 10 over 9, whatever the creation order; a later layer
    // over any order.
    Square("ten", {0, 0, 0}, 2, Color{1, 0, 0, 1}, 10);
    Square("nine", {0, 0, 0}, 2, Color{0, 0, 1, 1}, 9);
    Square("units", {3, 0, 0}, 2, Color{0, 1, 0, 1}, -100, "Units");
    Square("default", {3, 0, 0}, 2, Color{0, 0, 1, 1}, 100);
    const PixelBuffer img = Frame();
    EXPECT_PRED2(Near, PixelAt(img, 0, 0), kRed8);
    EXPECT_PRED2(Near, PixelAt(img, 3, 0), kGreen8);
    EXPECT_PRED2(Near, PixelAt(img, -5, 0), kBlack8); // background colour of the camera
}

TEST_F(DrawOrderTest, ScreenSpaceDrawsOverTheWorldInYUpPixels) {
    Square("world on top", {-9, -4, 0}, 4, Color{1, 0, 0, 1}, 32000, "Units");
    GameObject* ui = world.CreateObject("Panel");
    auto* panel = ui->AddComponent<ScreenPanel>();
    panel->rect = {0, 0, 20, 10}; // bottom-left corner of the screen
    panel->colour = Color{0, 0, 1, 1};
    panel->sortingOrder = -50; // screen space ignores world orders: it always comes after
    const PixelBuffer img = Frame();
    EXPECT_PRED2(Near, img.At(5, kH - 5), kBlue8); // bottom-left: the panel over the sprite
    EXPECT_PRED2(Near, img.At(25, kH - 5), kRed8); // beside the panel: the sprite
    EXPECT_PRED2(Near, img.At(5, 5), kBlack8);     // top-left: nothing
    EXPECT_EQ(renderer.Stats().screenRenderers, 1);
    EXPECT_EQ(renderer.DrawOrder().back(), panel);
}

TEST_F(DrawOrderTest, BackgroundColourAndNoCameraStillDrawScreenSpace) {
    camera->backgroundColor = Color{0, 1, 0, 1};
    EXPECT_PRED2(Near, Frame().At(100, 50), kGreen8);
    camera->gameObject().SetActive(false);
    Square("world", {0, 0, 0}, 2, Color{1, 0, 0, 1});
    auto* panel = world.CreateObject("Panel")->AddComponent<ScreenPanel>();
    panel->rect = {0, 0, 10, 10};
    const PixelBuffer img = Frame();
    EXPECT_PRED2(Near, img.At(100, 50), kBlack8); // no camera: no world pass
    EXPECT_PRED2(Near, img.At(5, kH - 5), (Color8{255, 255, 255, 255}));
}

} // namespace
} // namespace tf
