/*
 * Writes the horde counter to its label and remembers the alive count, even when no label is set.
 * Awake registers the component as the instance that Instance() returns.
 */
#include "ui/UIZombieCount.h"

#include "core/SceneSingleton.h"
#include "engine/assets/Reflect.h"
#include "engine/ui/Text.h"

namespace {
SceneSingleton<UIZombieCount> instance;
}

UIZombieCount* UIZombieCount::Instance() { return instance.Get(); }

void UIZombieCount::Awake() { instance.Set(this); }

void UIZombieCount::UpgradeCount(int currentZombie, int zombieMax) {
    shownCount_ = currentZombie;
    if (engine::Text* label = text.get()) label->text = std::to_string(currentZombie) + "/" + std::to_string(zombieMax);
}

ENGINE_COMPONENT(UIZombieCount, engine::Component) { t.Field("text", &UIZombieCount::text); }
