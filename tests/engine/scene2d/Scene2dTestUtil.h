#pragma once
// A World drawn by a RenderSystem into a small offscreen device, with helpers that make solid sprites and
// read back the pixel under a world point.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/RuntimeTexture.h"
#include "engine/scene2d/SortingLayers.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace tf {

inline std::ostream& operator<<(std::ostream& os, const Color8& c) {
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// Same colour within `tolerance` per channel (alpha ignored: frames are opaque).
inline bool NearTol(const Color8& a, const Color8& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
inline bool Near(const Color8& a, const Color8& b) {
    return NearTol(a, b, 2);
}

constexpr Color8 kRed8{255, 0, 0, 255};
constexpr Color8 kGreen8{0, 255, 0, 255};
constexpr Color8 kBlue8{0, 0, 255, 255};
constexpr Color8 kBlack8{0, 0, 0, 255};

class SceneRenderTest : public ::testing::Test {
protected:
    // 200 x 100 pixels; the camera at the origin with half-height 5 shows x -10..10, y -5..5 (10 px a unit).
    static constexpr int kW = 200;
    static constexpr int kH = 100;

    SceneRenderTest() {
        SortingLayers::Set({"Background", "Default", "Units"});
        world.MakeCurrent();
        GameObject* cam = world.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::Black();
    }

    // A square sprite of `units` world units filled with white (its colour comes from the tint).
    SpriteRenderer* Square(const std::string& name, Vec3 position, float units, Color tint, int order = 0,
                           const std::string& layer = "Default") {
        const int px = static_cast<int>(units * 100.0f);
        auto tex = std::make_shared<RuntimeTexture>(px, px);
        tex->Fill(Color::White());
        tex->Apply();
        textures.push_back(tex);
        GameObject* o = world.CreateObject(name);
        o->transform().SetPosition(position);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite(tex->CreateSprite());
        sr->color = tint;
        sr->sortingOrder = order;
        sr->sortingLayer = layer;
        return sr;
    }

    PixelBuffer Frame() {
        renderer.RenderFrame();
        return device->ReadPixels();
    }

    // The pixel showing world point (x, y).
    Color8 PixelAt(const PixelBuffer& img, float x, float y) const {
        const Vec3 s = camera->WorldToScreenPoint({x, y, 0});
        return img.At(static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y));
    }

    World world;
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(kW, kH);
    RenderSystem renderer{world, *device};
    Camera* camera = nullptr;
    std::vector<std::shared_ptr<RuntimeTexture>> textures;
};

} // namespace tf
