/*
 * Animates a result panel in and out. Awake records the button's resting height and hides the
 * group, OnEnable builds one sequence for the fade and the slide and a second for the decorations,
 * and OnDisable kills both and restores the starting state. Update spins its objects independently
 * of the two sequences.
 */
#include "ui/UI_WinLose_Anim.h"

#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void UI_WinLose_Anim::Awake() {
    // The button's place is its anchored position (the object's local position only adds to it).
    if (engine::RectTransform* b = button.get()) y_pos = b->anchoredPosition.y;
    animationUISequence = engine::Tweens::Sequence();
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = 0.f;
    for (_UIAnimatorComponent& record : uiAnimators) record.Initialize();
}

void UI_WinLose_Anim::OnEnable() {
    // A new sequence is built on each activation, since OnDisable kills the previous one.
    sequence = engine::Tweens::Sequence();
    if (engine::CanvasGroup* group = canvasGroup.get()) sequence.Insert(0.f, engine::DOFade(*group, 1.f, 1.f));
    if (engine::RectTransform* b = button.get()) {
        // The flag picks the target height: the fixed shown position, or the height saved in
        // Awake, which leaves a button already resting there in place.
        const float y = showNextLevelButton ? kShownButtonY : y_pos;
        sequence.Insert(0.f, engine::DOAnchorPos(*b, {b->anchoredPosition.x, y}, buttonDuration).SetEase(buttonEase));
    }
    sequence.Play();
    PopIn();
}

void UI_WinLose_Anim::OnDisable() {
    // Killed before the values are reset, otherwise a slide or fade still in progress would
    // overwrite them.
    sequence.Kill();
    if (engine::RectTransform* b = button.get()) b->anchoredPosition = {0.f, y_pos};
    // Set at once rather than by a zero-length fade, which would land only at the next tween
    // update: a panel re-activated in the same frame must start from alpha 0.
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = 0.f;
    ResetScales();
}

void UI_WinLose_Anim::PopIn() {
    // Each pop-in must start from scale 0, also when the previous one was cut short.
    ResetScales();
    animationUISequence = engine::Tweens::Sequence();
    // Every element is inserted at the same 0.1 s mark, so they grow together rather than one
    // after another.
    for (const auto& element : scaleObject)
        if (engine::RectTransform* rect = element.get())
            animationUISequence.Insert(0.1f, engine::DOScale(rect->object(), glm::vec3(1.f), 0.3f));
    animationUISequence.SetAutoKill(true);
}

void UI_WinLose_Anim::ResetScales() {
    // Stops the pop-in first, as a live scale tween would pull the elements away from 0 again.
    animationUISequence.Kill();
    for (const auto& element : scaleObject)
        if (engine::RectTransform* rect = element.get()) rect->object().SetLocalScale(glm::vec3(0.f));
}

void UI_WinLose_Anim::Update() {
    // Speed is in degrees per second, so scaling by the frame time keeps the spin independent of
    // the frame rate: 90 at a frame time of 0.02 s turns 1.8 degrees.
    const float step = rotateObjectSpeed * engine::Time::deltaTime();
    for (const auto& spun : rotateObject)
        if (engine::SceneObject* o = spun.get())
            o->SetLocalRotation(o->localRotation() * glm::angleAxis(glm::radians(step), glm::vec3(0.f, 0.f, 1.f)));
}

void UI_WinLose_Anim::Invoke(std::function<void()> action, float time) {
    StartRoutine(InvokeAfterTime(std::move(action), time));
}

engine::Routine UI_WinLose_Anim::InvokeAfterTime(std::function<void()> action, float time) {
    // The routine owns its copy of the action, so the caller's function object need not outlive
    // the wait.
    co_await engine::WaitSeconds{time};
    if (action) action();
}

ENGINE_COMPONENT(UI_WinLose_Anim, engine::Component) {
    t.Field("canvasGroup", &UI_WinLose_Anim::canvasGroup);
    t.Field("uiAnimators", &UI_WinLose_Anim::uiAnimators);
    t.Field("rotateObject", &UI_WinLose_Anim::rotateObject);
    t.Field("rotateObjectSpeed", &UI_WinLose_Anim::rotateObjectSpeed);
    t.Field("scaleObject", &UI_WinLose_Anim::scaleObject);
    t.Field("button", &UI_WinLose_Anim::button);
    t.Field("buttonDuration", &UI_WinLose_Anim::buttonDuration);
    t.Field("buttonEase", &UI_WinLose_Anim::buttonEase);
    t.Field("showNextLevelButton", &UI_WinLose_Anim::showNextLevelButton);
}
