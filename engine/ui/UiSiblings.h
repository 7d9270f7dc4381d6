#pragma once
#include <cstddef>

#include "engine/scene/Ref.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Outline;
class SafeArea;
class SceneObject;
class UIEffect;

// The UI components of one object, looked up once and again only when the object's component
// list changes, so the per-frame layout and drawing make no type searches. An object holds at
// most one graphic (the first one counts).
struct UiSiblings {
    Ref<Graphic> graphic;
    Ref<CanvasGroup> group;
    Ref<Canvas> canvas;
    Ref<Outline> outline;
    Ref<UIEffect> effect;
    Ref<SafeArea> safeArea;

    void Refresh(const SceneObject& object);

private:
    size_t count_ = static_cast<size_t>(-1);
};

}  // namespace engine
