#pragma once
// A fresh scene with one canvas on a 540 x 960 screen (the canvas is 1080 x 1920 units), and
// helpers to build rects and to feed touches frame by frame.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameTest.h"

namespace engine::ui::testing {

class UiTest : public ::test::GameTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        GameTest::SetUp();
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // An object with a rect at canvas units (x, y) from the parent's top-left, w x h large.
    static GameObject* Box(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
        GameObject* go = GameObject::Create(name, parent);
        RectTransform::Ensure(go)->Place({0, 0}, {x, y}, {w, h});
        return go;
    }
    static Image* ImageBox(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
        return Box(parent, name, x, y, w, h)->AddComponent<Image>();
    }

    // One frame of input: the events are fed, then the frame runs.
    void Frame() {
        Engine::Tick(kFrame);
        Input::BeginFrame();
    }
    // Canvas units to screen pixels (the canvas is scaled by 0.5).
    static Vec2 Screen(Vec2 canvasPoint) { return canvasPoint * 0.5f; }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::ui::testing
