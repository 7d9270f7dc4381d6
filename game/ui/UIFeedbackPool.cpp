/*
 * Keeps a ring of prebuilt markers for the feedback layers. Build creates them hidden, Take hands
 * out the next in turn, and Release hides one without changing that turn.
 */
#include "ui/UIFeedbackPool.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void UIFeedbackPool::Build(const engine::Template& item, engine::SceneObject& layer, int size) {
    items_.clear();
    // At least one marker is requested even for a size of zero or less. Nothing is added after
    // Build, so pointers from Take hold until the next Build.
    items_.reserve(static_cast<size_t>(std::max(size, 1)));
    for (int i = 0; i < std::max(size, 1); ++i) {
        engine::SceneObject* made = engine::Instantiate(item, &layer);
        // Markers made before a failure stay usable; the pool is just smaller.
        if (!made) return;  // the template's errors are logged
        engine::Graphic* graphic = made->GetComponent<engine::Graphic>();
        if (graphic) graphic->SetEnabled(false);
        items_.push_back(
            {made, made->GetComponent<engine::RectTransform>(), made->GetComponent<engine::CanvasGroup>(), graphic});
    }
}

UIFeedbackItem* UIFeedbackPool::Take(glm::vec3 world) {
    if (items_.empty()) return nullptr;
    UIFeedbackItem& item = items_[next_];
    // Moves on whether or not the marker taken was still live, which is how a burst overwrites the
    // earliest one.
    next_ = (next_ + 1) % items_.size();
    // Only the world point, age and live flag are reset; offset, at and scale keep their old
    // values, so the caller sets those it uses.
    item.world = world;
    item.age = 0.f;
    item.live = true;
    if (engine::Graphic* graphic = item.graphic.get()) graphic->SetEnabled(true);
    return &item;
}

void UIFeedbackPool::Release(UIFeedbackItem& item) {
    item.live = false;
    if (engine::Graphic* graphic = item.graphic.get()) graphic->SetEnabled(false);
}

int UIFeedbackPool::LiveCount() const {
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](const UIFeedbackItem& i) { return i.live; }));
}

std::optional<glm::vec2> UIFeedbackPool::WorldToLayer(const engine::RectTransform& layer, glm::vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // The z of the screen point is its depth; at zero or below, x and y don't describe a visible
    // place.
    if (screen.z <= 0.f) return std::nullopt;
    return layer.ScreenToLocal(glm::vec2(screen));
}
