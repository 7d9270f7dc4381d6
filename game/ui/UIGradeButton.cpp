/*
 * Switches an upgrade button between its normal and greyed look, writes its labels and answers
 * refused presses. SetEnabled gathers the effects and outlines on its first call and recolours
 * them on every call. It also sets the button's interactable flag, which OnPress later reads to
 * tell a refused press from one the click handles.
 */
#include "ui/UIGradeButton.h"

#include <cmath>

#include "animation/DOClickHandlerAnimation.h"
#include "animation/DOScaleAnim.h"
#include "audio/GameAudio.h"
#include "engine/assets/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"

void UIGradeButton::CollectEffects() {
    // Set before the button check, so the search is made once even when no button is assigned.
    inited = true;
    engine::Button* b = button.get();
    if (!b) return;
    // The grade screen is hidden when the tracks first call: look below inactive objects too.
    for (engine::UIEffect* effect : b->object().GetComponentsInChildren<engine::UIEffect>(true))
        UIEffects.emplace_back(effect);
    for (engine::Outline* outline : b->object().GetComponentsInChildren<engine::Outline>(true))
        outlineList.emplace_back(outline);
}

void UIGradeButton::SetEnabled(bool enabled) {
    if (engine::Button* b = button.get()) b->interactable = enabled;
    if (::DOScaleAnim* scale = DOScaleAnim.get()) scale->SetEnabled(enabled);
    // Must come before the loops below, which would otherwise find empty lists on the first call
    // and leave the look unchanged.
    if (!inited) CollectEffects();
    // The factor runs opposite to the flag: 0 while enabled, 1 while greyed out.
    for (const auto& effect : UIEffects)
        if (effect) effect->effectFactor = enabled ? 0.f : 1.f;
    for (const auto& outline : outlineList)
        if (outline) outline->effectColor = enabled ? outline_defaultColor : outline_grayColor;
}

void UIGradeButton::UpdateLevel(int value) {
    if (engine::Text* label = level.get()) label->text = levelTextString + std::to_string(value);
}

// A cost of 12.5 shows as 12 and 13.5 as 14.
void UIGradeButton::UpdateCost(float value) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    if (engine::Text* label = cost.get()) label->text = std::to_string(static_cast<long long>(std::nearbyint(value)));
}

void UIGradeButton::UpgradeAnim() {
    if (::DOScaleAnim* scale = DOScaleAnim.get()) scale->PlayAnim();
}

void UIGradeButton::OnPress() {
    engine::Button* b = button.get();
    // A press on an interactable button is left to onClick, so purchases get neither the buzz nor
    // the shake.
    if (!b || b->interactable) return;
    GameAudio::PlayFlat(SFXType::Refused);
    engine::SceneObject& shaken = b->object();
    // Repeated presses could otherwise start a punch from a displaced position and leave the
    // button off its place.
    engine::Tweens::Kill(shaken.handle(), true);  // a shake in progress settles first
    engine::DOPunchPosition(shaken, {24.f, 0.f, 0.f}, 0.3f, 8, 1.f);
}

ENGINE_COMPONENT(UIGradeButton, engine::Component) {
    t.Field("cost", &UIGradeButton::cost);
    t.Field("level", &UIGradeButton::level);
    t.Field("button", &UIGradeButton::button);
    t.Field("levelTextString", &UIGradeButton::levelTextString);
    t.Field("DOScaleAnim", &UIGradeButton::DOScaleAnim);
    t.Field("outline_grayColor", &UIGradeButton::outline_grayColor);
    t.Field("outline_defaultColor", &UIGradeButton::outline_defaultColor);
    t.Field("DOClickHandlerAnimation", &UIGradeButton::DOClickHandlerAnimation);
}
// Nothing in this class calls OnPress; registering it by name lets the pointer-down trigger reach
// it.
ENGINE_METHOD(UIGradeButton, OnPress);
