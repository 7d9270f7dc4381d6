#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../scene/SceneTestUtil.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// A runtime that runs the UI system, a fixed screen size and helpers to build rectangles. Input
// is injected through engine::Input like a platform would, before the UI's pointer pass.
struct UiFixture : SceneFixture {
    UiFixture(glm::vec2 screen = {1080.f, 1920.f}) : SceneFixture(engine::Modules::Ui) {
        engine::UiSystem::SetScreenSizeOverride(screen);
        runtime.SetInputSources([this] {
            engine::Input::BeginFrame();
            if (pointerPending) engine::Input::SetPointer(pointerHeld, pointerPosition);
            pointerPending = false;
            if (moreInput) moreInput();
        });
    }

    bool pointerPending = false;
    bool pointerHeld = false;
    glm::vec2 pointerPosition{0.f};
    std::function<void()> moreInput;  // each frame, after the pointer

    engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::SceneObject& o = scene.CreateObject(name);
        auto& canvas = o.AddComponent<engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        o.AddComponent<engine::RectTransform>();
        return canvas;
    }

    // A rectangle under parent: anchors both at `anchor`, pivot, position and size.
    engine::RectTransform& MakeRect(const std::string& name, engine::SceneObject& parent, glm::vec2 anchor,
                                    glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        engine::SceneObject& o = scene.CreateObject(name, &parent);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.pivot = pivot;
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return rt;
    }

    // One frame with the pointer in the given state (delivered after the frame's BeginFrame, as
    // a platform's events are).
    void Pointer(bool held, glm::vec2 position) {
        pointerPending = true;
        pointerHeld = held;
        pointerPosition = position;
        Frames(1);
    }
    void Tap(glm::vec2 position) {
        Pointer(true, position);
        Pointer(false, position);
    }
};

inline void ExpectRectNear(const engine::UiRect& actual, const engine::UiRect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.xMin, expected.xMin, tolerance);
    EXPECT_NEAR(actual.yMin, expected.yMin, tolerance);
    EXPECT_NEAR(actual.xMax, expected.xMax, tolerance);
    EXPECT_NEAR(actual.yMax, expected.yMax, tolerance);
}
