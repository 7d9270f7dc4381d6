/*
 * Polls the level and the zombie counter each frame and switches the message to match, remembering
 * for the current level whether it has had zombies.
 */
#include "ui/UIHordeGone.h"

#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIZombieCount.h"
#include "world/Level.h"

void UIHordeGone::Update() {
    Level* level = Level::Instance();
    if (level != level_.get()) {
        level_.Reset(level);
        hadHorde_ = false;
    }
    const UIZombieCount* counter = UIZombieCount::Instance();
    const int count = counter ? counter->shownCount() : 0;
    const bool running = level && level->LevelStarted();
    // Stays set until the level changes: counts of 0, 5, 0 show the message only at the last 0.
    hadHorde_ |= running && count > 0;
    const bool gone = running && hadHorde_ && count == 0 && !level->IsOnRespawnAnim();
    if (engine::SceneObject* m = message.get()) m->SetActive(gone);
}

ENGINE_COMPONENT(UIHordeGone, engine::Component) { t.Field("message", &UIHordeGone::message); }
