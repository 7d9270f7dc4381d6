/*
 * Builds a small canvas with a frame-rate label and keeps its text up to date. Create makes the
 * hierarchy of canvas, safe area, panel and label, and hands the label to the component. Record
 * then sums frame and work times, and rewrites the text each time a window is full.
 */
#include "engine/ui/FpsOverlay.h"

#include <cstdio>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/SafeArea.h"
#include "engine/ui/Text.h"

namespace engine {

FpsOverlay& FpsOverlay::Create(Scene& scene) {
    SceneObject& root = scene.CreateObject("FpsOverlay");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = kSortingOrder;
    root.AddComponent<RectTransform>().Stretch();
    SceneObject& area = scene.CreateObject("FpsSafeArea", &root);
    area.AddComponent<RectTransform>().Stretch();
    area.AddComponent<SafeArea>();

    SceneObject& panel = scene.CreateObject("FpsPanel", &area);
    auto& rect = panel.AddComponent<RectTransform>();
    // Anchors and pivot share the lower-left corner, so the position below is simply the margin
    // from the safe area's corner.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.f, 0.f};
    rect.anchoredPosition = {16.f, 16.f};
    rect.sizeDelta = {340.f, 64.f};
    auto& backdrop = panel.AddComponent<Image>();
    backdrop.shape = ImageShape::RoundedRect;
    backdrop.color = Color(0.f, 0.f, 0.f, 0.6f);
    backdrop.raycastTarget = false;  // the joystick and the buttons below still get the touch

    SceneObject& labelObject = scene.CreateObject("FpsLabel", &panel);
    labelObject.AddComponent<RectTransform>().Stretch();
    auto& text = labelObject.AddComponent<Text>();
    text.fontSize = 40.f;
    text.raycastTarget = false;
    text.text.reserve(32);  // rewritten twice a second without allocating
    text.text = "-- fps";

    auto& overlay = root.AddComponent<FpsOverlay>();
    overlay.label_.Reset(&text);
    return overlay;
}

void FpsOverlay::Record(double frameSeconds, double workSeconds) {
    ++frames_;
    elapsed_ += frameSeconds;
    work_ += workSeconds;
    if (elapsed_ < kWindowSeconds) return;
    // Dividing by the measured time, not the nominal window, keeps the rate right when the last
    // frame overshoots: 30 frames in 0.5 s with 0.126 s of work give 60 fps and 4.2 ms.
    fps_ = static_cast<float>(frames_ / elapsed_);
    frameMs_ = static_cast<float>(work_ * 1000.0 / frames_);
    frames_ = 0;
    elapsed_ = work_ = 0.0;
    if (Text* text = label_.get()) {
        char line[32];
        std::snprintf(line, sizeof line, "%.0f fps %.1f ms", fps_, frameMs_);
        text->text.assign(line);
    }
}

const std::string& FpsOverlay::label() const {
    // Static, so the returned reference stays valid when there is no label.
    static const std::string none;
    const Text* text = label_.get();
    return text ? text->text : none;
}

}  // namespace engine
