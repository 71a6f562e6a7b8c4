#include "UiTestUtil.h"

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/RenderSystem.h"

namespace tf {
namespace {

// Canvases drawn by the render system: world canvases among the world, screen canvases over it.
TEST(CanvasRenderTest, ScreenCanvasOverWorldCanvasThroughTheRenderSystem) {
    World world;
    world.MakeCurrent();
    RegisterUiTypes();
    auto device = RenderDevice::CreateOffscreen(160, 90);
    RenderSystem render(world, *device);
    Screen::SetSize({160, 90});
    GameObject* cam = world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = 4.5f; // 10 pixels per world unit

    // A world panel 4 x 2 units at the origin: green.
    GameObject* wc = world.CreateObject("Panel");
    wc->AddComponent<RectTransform>()->SetSizeDelta({80, 40});
    Canvas* worldCanvas = wc->AddComponent<Canvas>();
    worldCanvas->renderMode = CanvasRenderMode::WorldSpace;
    wc->transform().SetLocalScale({0.05f, 0.05f, 1});
    wc->AddComponent<Image>()->color = {0, 1, 0, 1};

    // A screen bar along the bottom 10 % of the reference height: red, pinned to the left half.
    GameObject* sc = world.CreateObject("Hud");
    sc->AddComponent<RectTransform>();
    sc->AddComponent<CanvasScaler>();
    Canvas* hud = sc->AddComponent<Canvas>();
    GameObject* bar = world.CreateObject("Bar", &sc->transform());
    auto* rt = bar->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0.5f, 0.1f});
    rt->SetSizeDelta({0, 0});
    bar->AddComponent<Image>()->color = {1, 0, 0, 1};
    hud->Rebuild();

    render.RenderFrame();
    PixelBuffer px = device->ReadPixels();
    EXPECT_EQ(px.At(80, 45), (Color8{0, 255, 0, 255})); // the world panel at the centre
    EXPECT_EQ(px.At(102, 45),
              (Color8{0, 0, 0, 255})); // its right edge is 2 units = 20 pixels from the centre
    EXPECT_EQ(px.At(10, 88), (Color8{255, 0, 0, 255})); // the screen bar, bottom left
    EXPECT_EQ(px.At(100, 88), (Color8{0, 0, 0, 255}));  // right half: no bar

    // The world panel grows with its scale at run time; the screen bar stays over it.
    wc->transform().SetLocalScale({0.2f, 0.2f, 1}); // 16 x 8 units: covers the screen
    render.RenderFrame();
    px = device->ReadPixels();
    EXPECT_EQ(px.At(150, 45), (Color8{0, 255, 0, 255}));
    EXPECT_EQ(px.At(10, 88), (Color8{255, 0, 0, 255}));
}

} // namespace
} // namespace tf
