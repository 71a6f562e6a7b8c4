#include "Scene2dTestUtil.h"

#include "engine/core/Log.h"

namespace tf {
namespace {

class SpriteRendererTest : public SceneRenderTest {
protected:
    // 2 x 1 units: the left half red, the right half green, so a mirror shows.
    SpriteRenderer* HalfAndHalf(Vec3 position) {
        auto tex = std::make_shared<RuntimeTexture>(200, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                tex->SetPixel(x, y, x < 100 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
        tex->Apply();
        textures.push_back(tex);
        GameObject* o = world.CreateObject("Flag");
        o->transform().SetPosition(position);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite(tex->CreateSprite());
        return sr;
    }
};

TEST_F(SpriteRendererTest, HalfTurnAboutYMirrorsAndTurnAboutZRotates) {
    SpriteRenderer* flag = HalfAndHalf({0, 0, 0});
    PixelBuffer img = Frame();
    EXPECT_PRED2(Near, PixelAt(img, -0.5f, 0), kRed8);
    EXPECT_PRED2(Near, PixelAt(img, 0.5f, 0), kGreen8);

    flag->transform().SetEulerAngles({0, 180, 0}); // facing the other way
    img = Frame();
    EXPECT_PRED2(Near, PixelAt(img, -0.5f, 0), kGreen8);
    EXPECT_PRED2(Near, PixelAt(img, 0.5f, 0), kRed8);

    flag->transform().SetEulerAngles({0, 0, 90}); // counter-clockwise: the red half goes down
    img = Frame();
    EXPECT_PRED2(Near, PixelAt(img, 0, -0.5f), kRed8);
    EXPECT_PRED2(Near, PixelAt(img, 0, 0.5f), kGreen8);
    EXPECT_PRED2(Near, PixelAt(img, -0.7f, 0), kBlack8);

    // flipX on top of the half turn mirrors back; a parent's negative scale mirrors too.
    flag->transform().SetEulerAngles({0, 180, 0});
    flag->flipX = true;
    img = Frame();
    EXPECT_PRED2(Near, PixelAt(img, -0.5f, 0), kRed8);
    flag->flipX = false;
    GameObject* parent = world.CreateObject("Mirror");
    parent->transform().SetLocalScale({-1, 1, 1});
    flag->transform().SetParent(&parent->transform(), false);
    flag->transform().SetLocalEulerAngles({0, 0, 0});
    img = Frame();
    EXPECT_PRED2(Near, PixelAt(img, -0.5f, 0), kGreen8);
}

TEST_F(SpriteRendererTest, CameraWhirlTurnsThePictureAboutTheCentre) {
    Square("Right of centre", {2, 0, 0}, 2, Color{1, 0, 0, 1});
    EXPECT_PRED2(Near, PixelAt(Frame(), 2, 0), kRed8);
    EXPECT_PRED2(Near, PixelAt(Frame(), 0, -2), kBlack8);
    camera->SetWhirl(90, 1.0f); // clockwise on screen: what was right of the centre swings down
    const PixelBuffer img = Frame();
    EXPECT_FALSE(Near(PixelAt(img, 2, 0), kRed8));
    EXPECT_GT(int(PixelAt(img, 0, -2).r), 128);
    camera->ClearWhirl();
    EXPECT_PRED2(Near, PixelAt(Frame(), 2, 0), kRed8);
}

TEST_F(SpriteRendererTest, ColourIsUnclampedUntilItIsDrawn) {
    SpriteRenderer* sq = Square("Bar", {0, 0, 0}, 2, Color{2.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_FLOAT_EQ(sq->color.r, 2.0f); // kept as written
    EXPECT_PRED3(NearTol, PixelAt(Frame(), 0, 0), (Color8{255, 128, 0, 255}), 2);

    // A fade from alpha 2 stays opaque until it falls below 1: the arithmetic is not clamped.
    sq->color = Color{0, 0, 1, 2.0f};
    sq->color.a -= 0.75f;
    EXPECT_PRED2(Near, PixelAt(Frame(), 0, 0), kBlue8);
    sq->color.a -= 0.75f; // 0.5: half over black
    EXPECT_PRED3(NearTol, PixelAt(Frame(), 0, 0), (Color8{0, 0, 128, 255}), 3);
    sq->color = Color{-1, -1, -1, 1}; // negative channels draw as 0
    EXPECT_PRED2(Near, PixelAt(Frame(), 0, 0), kBlack8);
}

TEST_F(SpriteRendererTest, HiddenSpritesAndMissingFramesDrawNothing) {
    SpriteRenderer* sq = Square("Sq", {0, 0, 0}, 2, Color{1, 0, 0, 1});
    sq->hidden = true;
    EXPECT_PRED2(Near, PixelAt(Frame(), 0, 0), kBlack8);
    sq->hidden = false;
    Log::Clear();
    sq->SetSprite("no_such_atlas/frame");
    EXPECT_EQ(sq->Frame(), nullptr);
    EXPECT_PRED2(Near, PixelAt(Frame(), 0, 0), kBlack8);
    Frame();
    EXPECT_EQ(Log::CountLevel(LogLevel::Error) + Log::CountLevel(LogLevel::Warning), 2); // atlas + name, once
}

TEST_F(SpriteRendererTest, BoundsFollowTheWorldTransformAndPivot) {
    auto tex = std::make_shared<RuntimeTexture>(200, 100);
    GameObject* o = world.CreateObject("Box");
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->SetSprite(tex->CreateSprite({0.5f, 0.0f}, 100)); // standing on its bottom edge
    o->transform().SetPosition({3, 1, 0});
    o->transform().SetLocalScale({2, 3, 1});
    Bounds b = sr->GetBounds();
    EXPECT_NEAR(b.min().x, 1, 1e-4f);
    EXPECT_NEAR(b.max().x, 5, 1e-4f);
    EXPECT_NEAR(b.min().y, 1, 1e-4f);
    EXPECT_NEAR(b.max().y, 4, 1e-4f);
    o->transform().SetEulerAngles({0, 0, 90}); // lying on its side, left of the pivot
    b = sr->GetBounds();
    EXPECT_NEAR(b.size.x, 3, 1e-4f);
    EXPECT_NEAR(b.size.y, 4, 1e-4f);
    EXPECT_NEAR(b.max().x, 3, 1e-4f);
    EXPECT_NEAR(b.center.y, 1, 1e-4f);
}

TEST(RuntimeTextureTest, SpriteSizeIsPixelsOverOneHundredAndPixelsAreBottomUp) {
    World world;
    world.MakeCurrent();
    auto device = RenderDevice::CreateOffscreen(64, 64);
    RenderSystem renderer(world, *device);
    for (auto [w, h] : {std::pair{100, 10}, {37, 5}, {1, 1}}) {
        RuntimeTexture tex(w, h);
        const SpritePtr s = tex.CreateSprite();
        EXPECT_NEAR(s->SizeInUnits().x, w / 100.0f, 1e-6f);
        EXPECT_NEAR(s->SizeInUnits().y, h / 100.0f, 1e-6f);
        EXPECT_EQ(s->pivot, (Vec2{0.5f, 0.5f}));
    }
    // Row 0 is the bottom row: it lands at the bottom of the GPU copy's last row.
    RuntimeTexture tex(4, 2);
    tex.SetPixel(0, 0, Color{1, 0, 0, 1});
    tex.SetPixel(3, 1, Color{0, 1, 0, 2}); // stored clamped
    EXPECT_EQ(tex.GetPixel(3, 1), (Color{0, 1, 0, 1}));
    tex.Apply();
    ASSERT_TRUE(tex.GpuTexture());
    EXPECT_EQ(tex.GpuTexture()->GetPixel(0, 1), (Color8{255, 0, 0, 255}));
    EXPECT_EQ(tex.GpuTexture()->GetPixel(3, 0), (Color8{0, 255, 0, 255}));
    // A sub-rectangle given bottom-up maps to the top-down source rectangle of the frame.
    const SpritePtr bottomRow = tex.CreateSprite({0, 0, 4, 1}, {0, 0}, 100);
    EXPECT_EQ(bottomRow->source, (FloatRect{0, 1, 4, 1}));
}

TEST(RuntimeTextureTest, WorksWithoutARenderer) {
    // Game logic run without any renderer still gets sizes and pixels; nothing is drawn.
    RuntimeTexture tex(50, 4);
    tex.Fill(Color{0, 0, 1, 1});
    tex.Apply();
    EXPECT_EQ(tex.GpuTexture(), nullptr);
    EXPECT_EQ(tex.GetPixel(49, 3), (Color{0, 0, 1, 1}));
    EXPECT_NEAR(tex.CreateSprite()->SizeInUnits().x, 0.5f, 1e-6f);
}

// A texture painted before any renderer exists (a headless match's health bars) shows in every renderer
// made later (each screenshot makes its own), with the pixels of its last Apply(); when a renderer goes the
// texture leaves it and nothing of it is left on the dead device.
TEST(RuntimeTextureTest, ATexturePaintedHeadlessShowsInEveryRendererMadeLater) {
    World world;
    world.MakeCurrent();
    GameObject* cam = world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = 5;
    RuntimeTexture tex(100, 100);
    tex.Fill(Color{1, 0, 0, 1});
    tex.Apply();
    tex.Fill(Color{0, 1, 0, 1}); // not applied: never shows
    GameObject* o = world.CreateObject("Bar");
    o->AddComponent<SpriteRenderer>()->SetSprite(tex.CreateSprite());
    ASSERT_EQ(tex.GpuTexture(), nullptr);
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot == 0 ? "first renderer" : "second renderer");
        auto device = RenderDevice::CreateOffscreen(200, 100);
        {
            RenderSystem renderer(world, *device);
            ASSERT_NE(tex.GpuTexture(), nullptr);
            renderer.RenderFrame();
            PixelBuffer img = device->ReadPixels();
            EXPECT_PRED2(Near, img.At(100, 50), kRed8);   // the sprite's middle, as last applied
            EXPECT_PRED2(Near, img.At(110, 50), kBlack8); // 1 unit wide: 10 pixels
        }
        EXPECT_EQ(tex.GpuTexture(), nullptr) << "left the renderer that went";
    }
    // A renderer made while another is current takes the texture, and gives it back when it goes.
    auto windowDevice = RenderDevice::CreateOffscreen(200, 100);
    RenderSystem window(world, *windowDevice);
    std::shared_ptr<Texture> onWindow = tex.GpuTexture();
    ASSERT_NE(onWindow, nullptr);
    {
        auto shotDevice = RenderDevice::CreateOffscreen(200, 100);
        RenderSystem screenshot(world, *shotDevice);
        EXPECT_NE(tex.GpuTexture(), onWindow);
        screenshot.RenderFrame();
        EXPECT_PRED2(Near, shotDevice->ReadPixels().At(100, 50), kRed8);
    }
    window.RenderFrame();
    EXPECT_PRED2(Near, windowDevice->ReadPixels().At(100, 50), kRed8);
}

} // namespace
} // namespace tf
