#pragma once
#include <string>
#include <vector>

#include "animation/DOClickHandlerAnimation.h"  // and plays the burst on purchase
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"  // the track hooks Button()->onClick

namespace engine {
class Outline;
class Text;
class UIEffect;
}  // namespace engine
class DOScaleAnim;

// One permanent-upgrade button: shows its track's level and cost and greys out (effects and
// outlines) while the track cannot be afforded. Driven by the track that owns it.
class UIGradeButton : public engine::Component {
public:
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Button> button;
    std::string levelTextString;
    engine::Ref<::DOScaleAnim> DOScaleAnim;
    std::vector<engine::Ref<engine::Outline>> outlineList;  // collected on first SetEnabled
    std::vector<engine::Ref<engine::UIEffect>> UIEffects;   // collected on first SetEnabled
    engine::Color outline_grayColor{0.35f, 0.35f, 0.35f, 1.f};
    engine::Color outline_defaultColor{0.f, 0.f, 0.f, 0.5f};
    engine::Ref<::DOClickHandlerAnimation> DOClickHandlerAnimation;
    bool inited = false;

    engine::Button* Button() const { return button.get(); }
    void SetEnabled(bool enabled);
    void UpdateLevel(int level);
    // The cost rounded to the nearest integer, halves to the even neighbour.
    void UpdateCost(float cost);
    void UpgradeAnim();
    // Every press, through the button's pointer-down trigger: one on a button the player cannot
    // afford is refused with a buzz and a shake.
    void OnPress();

private:
    void CollectEffects();
};
