#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
// How a world-space canvas is sized on screen.
enum class WorldScaleMode { ConstantPixelSize, ScaleWithDistance };

// The root of a UI tree; needs a RectTransform on its object (added at creation if missing).
// ScreenSpaceOverlay: fills the screen; one reference pixel is scaleFactor() screen pixels, the
// scale blending the width and height ratios (matchWidthOrHeight 0 = width, 1 = height) in log
// space. WorldSpace: its object's world position is projected by the main camera and the
// canvas's rectangle (sizeDelta, pivot) is drawn there, under every screen canvas, at the
// screen canvases' scale (times referenceDistance / distance when scaled with distance).
// Higher sortingOrder draws on top and is hit first. Disabling the component hides the tree.
// A world canvas with keepOnScreen whose point is on screen slides sideways as far as needed to
// be drawn whole: a label near the edge is never cut. World canvases with stackOverlaps that
// would cover each other on screen stack upwards instead, the one enabled later above (UiSystem).
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    glm::vec2 referenceResolution{1080.f, 1920.f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    WorldScaleMode worldScaleMode = WorldScaleMode::ConstantPixelSize;
    float referenceDistance = 10.f;
    bool keepOnScreen = false;
    bool stackOverlaps = false;

    // Screen pixels per reference pixel for the current screen size.
    float scaleFactor() const;
    // Whether it drew (in front of the camera; a world canvas also with something active below
    // it) in the last layout pass.
    bool visible() const { return visible_; }
    RectTransform* rectTransform() const;

    // The root rectangle and map for the current screen; false when it is not visible.
    bool ComputeRoot(UiRect& rect, glm::mat3& matrix) const;
    // The same for a world canvas whose position the main camera projects to screenPoint.
    bool ComputeRootAt(const glm::vec3& screenPoint, float nearClip, UiRect& rect, glm::mat3& matrix) const;
    void SetVisible(bool v) { visible_ = v; }
    // Registration order, for ties of sortingOrder.
    uint64_t order() const { return order_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool visible_ = true;
    uint64_t order_ = 0;
};

}  // namespace engine
