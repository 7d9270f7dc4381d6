#pragma once
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/UIFeedbackPool.h"

namespace engine {
class RectTransform;
class Template;
}  // namespace engine

// The coin of a kill: it pops up where the enemy died and flies across the screen into the
// money counter, which pulses as it lands. Coins come from a fixed pool built at creation.
// Purely a picture: the money itself is paid at the kill.
class UICoinFlight : public engine::Component {
public:
    engine::AssetRef<engine::Template> coinTemplate;
    int poolSize = 12;
    engine::Ref<engine::RectTransform> target;  // the counter's icon, where coins land
    float duration = 0.75f;                     // seconds from the kill to the counter
    float arc = 260.f;                          // reference pixels the path bows upwards
    float pulse = 0.35f;                        // extra scale of the icon as a coin lands
    float pulseTime = 0.2f;

    // A coin from a world position (the kill's).
    static void Launch(glm::vec3 worldPosition);
    int Flying() const { return pool_.LiveCount(); }
    int Landed() const { return landed_; }
    UIFeedbackPool& pool() { return pool_; }
    // Where a coin is after fraction t (0..1) of its flight from start to end (layer units).
    glm::vec2 PathPoint(glm::vec2 start, glm::vec2 end, float t) const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Spawn(glm::vec3 worldPosition);
    void Land(UIFeedbackItem& coin);
    std::optional<glm::vec2> TargetPoint() const;

    UIFeedbackPool pool_;
    int landed_ = 0;
    float pulseAge_ = -1.f;  // < 0: the icon rests
};
