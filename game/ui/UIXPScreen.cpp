/*
 * Drives the experience bar through one registered instance. Init registers the screen, and until
 * then the static calls do nothing. UpdateXP only stores a target, which Update moves the fill
 * towards frame by frame, while ShowCards starts a delayed routine.
 */
#include "ui/UIXPScreen.h"

#include <glm/common.hpp>

#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "ui/UIAnimatorComponent.h"
#include "ui/UIGradeCards.h"
#include "world/Level.h"

namespace {
engine::Ref<UIXPScreen> instance;
}

UIXPScreen* UIXPScreen::Current() { return instance.get(); }

void UIXPScreen::Init() {
    instance.Reset(this);
    targetPersent = 0.f;
    if (engine::Image* fill = Fill.get()) fill->fillAmount = 0.f;
    if (UIGradeCards* cards = iGradeCards.get()) cards->Init();
}

void UIXPScreen::UpdateXP(float currentXP, float nextXP) {
    // Past the last threshold there is no next step: the bar stays full.
    if (UIXPScreen* xp = instance.get()) xp->targetPersent = nextXP > 0.f ? currentXP / nextXP : 1.f;
}

void UIXPScreen::ShowCards() {
    if (UIXPScreen* xp = instance.get()) xp->StartRoutine(xp->Delay());
}

engine::Routine UIXPScreen::Delay() {
    co_await engine::WaitSeconds{0.5f};
    // Checked after the wait, because the level may have stopped running during that half second.
    const Level* level = Level::Instance();
    if (level && level->LevelStarted())
        if (UIGradeCards* cards = iGradeCards.get()) cards->object().SetActive(true);
}

void UIXPScreen::Update() {
    engine::Image* fill = Fill.get();
    if (!fill) return;
    const float current = fill->fillAmount;
    currentFillAmount = current;
    float next = targetPersent;
    if (current < targetPersent) {
        // The weight follows the game clock, not the moment the rise began, and is applied to the
        // gap still left: fill 0.2, target 0.6 and weight 0.5 give 0.4. Without a rise, next is
        // already the target.
        temp = PingPong(static_cast<float>(engine::Time::time()) * speed, 1.f);
        next = glm::mix(current, targetPersent, temp);
    }
    currentFillAmount = next;
    fill->fillAmount = next;
}

ENGINE_COMPONENT(UIXPScreen, engine::Component) {
    t.Field("Fill", &UIXPScreen::Fill);
    t.Field("previous", &UIXPScreen::previous);
    t.Field("iGradeCards", &UIXPScreen::iGradeCards);
    t.Field("speed", &UIXPScreen::speed);
}
