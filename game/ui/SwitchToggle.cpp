/*
 * Animates a two-state switch on top of an engine toggle. Initialize runs once, from Awake or from
 * an earlier SetState; it records the off look and subscribes to the toggle. From then on a change
 * of the toggle reaches OnSwitch, which tweens the handle and colours and passes the value to
 * OnToggleSwitch. SetState flips the same toggle, then moves the handle and background straight to
 * their end values.
 */
#include "ui/SwitchToggle.h"

#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"

void SwitchToggle::Awake() {
    if (initialized) return;
    Initialize();
    // The authored look is the off state, so a toggle that starts on has to be played over to on.
    if (engine::Toggle* t = toggle.get(); t && t->isOn) OnSwitch(true);
}

void SwitchToggle::Initialize() {
    initialized = true;
    toggle.Reset(GetComponent<engine::Toggle>());
    if (engine::RectTransform* handleRect = uiHandleRectTransform.get()) {
        // Must be read before a tween moves the handle: the on position is this one negated, so
        // (-20, 0) gives (20, 0).
        handlePosition = handleRect->anchoredPosition;
        if (engine::SceneObject* parent = handleRect->object().parent())
            backgroundImage.Reset(parent->GetComponent<engine::Image>());
        handleImage.Reset(handleRect->GetComponent<engine::Image>());
    }
    if (engine::Image* bg = backgroundImage.get()) backgroundDefaultColor = bg->color;
    if (engine::Image* h = handleImage.get()) handleDefaultColor = h->color;
    if (engine::Toggle* t = toggle.get())
        listener_ = t->onValueChanged.AddListener(handle(), [this](bool on) { OnSwitch(on); });
}

void SwitchToggle::SetState(bool isOn) {
    // SetState may come before Awake; initialising here captures the off look first, and the flag
    // then makes Awake return at once.
    if (!initialized) Initialize();
    if (engine::Toggle* t = toggle.get()) t->SetIsOn(isOn);
    if (engine::RectTransform* handleRect = uiHandleRectTransform.get()) {
        // SetIsOn may just have started this tween through OnSwitch; left running, it would
        // overwrite the position set here.
        engine::Tweens::Kill(handleRect->handle());
        handleRect->anchoredPosition = HandleTarget(isOn);
    }
    if (engine::Image* bg = backgroundImage.get()) {
        engine::Tweens::Kill(bg->handle());
        bg->color = isOn ? backgroundActiveColor : backgroundDefaultColor;
    }
    isRunning = false;
}

void SwitchToggle::OnSwitch(bool on) {
    if (engine::RectTransform* handleRect = uiHandleRectTransform.get())
        engine::DOAnchorPos(*handleRect, HandleTarget(on), 0.4f).SetEase(engine::Ease::InOutBack);
    if (engine::Image* bg = backgroundImage.get())
        engine::DOColor(*bg, on ? backgroundActiveColor : backgroundDefaultColor, 0.6f);
    if (engine::Image* h = handleImage.get()) engine::DOColor(*h, on ? handleActiveColor : handleDefaultColor, 0.4f);
    if (OnToggleSwitch) OnToggleSwitch(on);
}

void SwitchToggle::OnDestroy() {
    // A listener_ of 0 means that Initialize found no toggle to subscribe to.
    if (engine::Toggle* t = toggle.get(); t && listener_ != 0) t->onValueChanged.RemoveListener(listener_);
}

ENGINE_COMPONENT(SwitchToggle, engine::Component) {
    t.Field("uiHandleRectTransform", &SwitchToggle::uiHandleRectTransform);
    t.Field("backgroundActiveColor", &SwitchToggle::backgroundActiveColor);
    t.Field("handleActiveColor", &SwitchToggle::handleActiveColor);
}
ENGINE_METHOD(SwitchToggle, SetState);
