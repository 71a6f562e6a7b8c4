#pragma once
// Shared fixtures of the UI tests: a World with a screen of a chosen size, helpers that build canvases and
// rectangles in code, and a scripted pointer.
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene2d/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>

namespace tf {

class UiTest : public ::testing::Test {
protected:
    World world;

    void SetUp() override {
        world.MakeCurrent();
        RegisterUiTypes();
        Input::Reset();
        Screen::SetSize({1136, 640});
        Log::Clear();
    }
    void TearDown() override { Input::Reset(); }

    // A screen canvas scaled from the 1136 x 640 reference by height.
    Canvas* MakeScreenCanvas(const std::string& name = "Canvas", bool scaled = true) {
        GameObject* o = world.CreateObject(name);
        o->AddComponent<RectTransform>();
        if (scaled) o->AddComponent<CanvasScaler>();
        Canvas* c = o->AddComponent<Canvas>();
        c->UpdateRoot();
        return c;
    }

    RectTransform* MakeRect(Component& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                            Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        GameObject* o = world.CreateObject(name, &parent.transform());
        o->transform().SetLocalPosition({});
        o->transform().SetLocalScale({1, 1, 1});
        RectTransform* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->anchoredPosition = pos;
        rt->SetSizeDelta(size);
        return rt;
    }

    // A plain colour image (a raycast target) centred at `pos` on a canvas of the reference size.
    Image* MakeImage(Component& parent, const std::string& name, Vec2 pos, Vec2 size,
                     Color color = Color::White()) {
        RectTransform* rt = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        Image* img = rt->gameObject().AddComponent<Image>();
        img->color = color;
        return img;
    }

    EventSystem* MakeEventSystem() { return world.CreateObject("EventSystem")->AddComponent<EventSystem>(); }

    // One frame with the pointer events fed before it (World::Step begins the input frame).
    void Frame() { world.Step(); }
    void Press(Vec2 p) {
        Input::PointerDown(p);
        Frame();
    }
    void Move(Vec2 p) {
        Input::PointerMove(p);
        Frame();
    }
    void Release(Vec2 p) {
        Input::PointerUp(p);
        Frame();
    }
    void Tap(Vec2 p) {
        Move(p);
        Press(p);
        Release(p);
    }
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(Vec2 from, Vec2 to, int steps = 4) {
        Move(from);
        Press(from);
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Release(to);
    }
};

} // namespace tf
