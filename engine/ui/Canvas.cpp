/*
 * Works out where a UI tree lies on screen: a root rectangle in the canvas's own units and a
 * matrix that maps it to screen pixels. An overlay canvas gets both from the screen size and
 * scaleFactor(); a world canvas is first projected by the main camera, then placed around that
 * point by ComputeRootAt. Enabling takes a fresh order number and registers with UiSystem, so a
 * canvas that is switched off and on again counts as the later one.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/assets/Reflect.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_ENUM(RenderMode, "ScreenSpaceOverlay", "WorldSpace");
ENGINE_ENUM(WorldScaleMode, "ConstantPixelSize", "ScaleWithDistance");
ENGINE_COMPONENT(Canvas, engine::Component) {
    t.Field("renderMode", &Canvas::renderMode);
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("worldScaleMode", &Canvas::worldScaleMode);
    t.Field("referenceDistance", &Canvas::referenceDistance);
    t.Field("keepOnScreen", &Canvas::keepOnScreen);
    t.Field("stackOverlaps", &Canvas::stackOverlaps);
}

namespace {
struct CanvasOrder {
    uint64_t next = 1;
};
}

float Canvas::scaleFactor() const {
    const glm::vec2 screen = UiSystem::screenSize();
    // A zero or negative size would break the logarithms below, so the scale falls back to 1.
    if (screen.x <= 0.f || screen.y <= 0.f || referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // With a 2160x1920 screen, a 1080x1920 reference and a match of 0.5, the logs are 1 and 0,
    // giving 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

RectTransform* Canvas::rectTransform() const { return object().GetComponent<RectTransform>(); }

bool Canvas::ComputeRoot(UiRect& rect, glm::mat3& matrix) const {
    const float scale = scaleFactor();
    matrix = glm::mat3(1.f);
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        const glm::vec2 screen = UiSystem::screenSize();
        rect = UiRect{0.f, 0.f, screen.x / scale, screen.y / scale};
        matrix[0][0] = matrix[1][1] = scale;
        return true;
    }
    const Camera* camera = Camera::main();
    if (!camera) return false;
    return ComputeRootAt(camera->WorldToScreenPoint(object().position()), camera->nearClip, rect, matrix);
}

namespace {
// The sideways move that brings [x + left, x + right] inside the screen, for a point on it.
float SlideOnScreen(float x, float left, float right) {
    const float width = static_cast<float>(Screen::width());
    // A point off the screen takes its label with it, and a label as wide as the screen cannot
    // fit, so neither is moved. Otherwise x = 10 with left = -50 gives a move of 40.
    if (x < 0.f || x > width || right - left >= width) return 0.f;
    if (x + left < 0.f) return -(x + left);
    if (x + right > width) return width - (x + right);
    return 0.f;
}
}  // namespace

bool Canvas::ComputeRootAt(const glm::vec3& p, float nearClip, UiRect& rect, glm::mat3& matrix) const {
    // Rejects points at or before the near plane before p.z is used as a divisor.
    if (p.z <= nearClip) return false;
    matrix = glm::mat3(1.f);
    float s = scaleFactor();
    if (worldScaleMode == WorldScaleMode::ScaleWithDistance) s *= referenceDistance / p.z;
    const RectTransform* rt = rectTransform();
    const glm::vec2 size = rt ? rt->sizeDelta : glm::vec2(0.f);
    const glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    // The pivot becomes the origin, so the translation below puts it on the projected point: size
    // 200x50 with pivot (0.5, 0) spans x -100..100 and y 0..50.
    rect = UiRect{-pivot.x * size.x, -pivot.y * size.y, (1.f - pivot.x) * size.x, (1.f - pivot.y) * size.y};
    matrix[0][0] = matrix[1][1] = s;
    matrix[2][0] = p.x + (keepOnScreen ? SlideOnScreen(p.x, rect.xMin * s, rect.xMax * s) : 0.f);
    matrix[2][1] = p.y;
    return true;
}

void Canvas::Awake() {
    if (!object().GetComponent<RectTransform>()) object().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    order_ = Runtime::Current().State<CanvasOrder>().next++;
    UiSystem::Register(*this);
}

void Canvas::OnDisable() { UiSystem::Unregister(*this); }

}  // namespace engine
