#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class SceneObject;
class Template;
}  // namespace engine

// One on-screen marker of the feedback layers: where in the world it belongs, an offset on
// screen (layer units), its base size and how long it has been shown.
struct UIFeedbackItem {
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Graphic> graphic;  // enabled while shown
    glm::vec3 world{0.f};
    glm::vec2 offset{0.f};
    glm::vec2 at{0.f};  // where it was last placed, in the layer's units
    float scale = 1.f;
    float age = 0.f;
    bool live = false;
};

// A fixed set of markers built once from a template under a full-screen layer and handed out
// oldest first, so a burst of events never allocates: it reuses the marker shown longest.
// Markers stay active and are shown and hidden by their graphic, because every change of an
// object's active flag makes the scene collect the objects it touched.
class UIFeedbackPool {
public:
    void Build(const engine::Template& item, engine::SceneObject& layer, int size);
    // A marker to show at a world point (the oldest when every one is in use); null before Build.
    UIFeedbackItem* Take(glm::vec3 world);
    void Release(UIFeedbackItem& item);
    std::vector<UIFeedbackItem>& items() { return items_; }
    const std::vector<UIFeedbackItem>& items() const { return items_; }
    int LiveCount() const;

    // A world point in the layer's own units (its pivot at the origin), or none when the main
    // camera is missing or the point is behind it.
    static std::optional<glm::vec2> WorldToLayer(const engine::RectTransform& layer, glm::vec3 world);

private:
    std::vector<UIFeedbackItem> items_;
    size_t next_ = 0;
};
