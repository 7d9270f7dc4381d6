/*
 * Reports the screen's enabling and disabling through one shared log call and polls the level each
 * frame; switching the object off in Update leads to OnDisable, so that closing is logged too.
 */
#include "ui/UIGradeScreen.h"

#include "engine/assets/Reflect.h"
#include "ui/ScreenEvents.h"
#include "ui/UIGradeButton.h"
#include "world/Level.h"

void UIGradeScreen::OnEnable() { LogScreenActivation(*this, true); }

void UIGradeScreen::OnDisable() { LogScreenActivation(*this, false); }

void UIGradeScreen::Update() {
    const Level* level = Level::Instance();
    if (!level || !level->LevelStarted()) object().SetActive(false);
}

ENGINE_COMPONENT(UIGradeScreen, engine::Component) {
    t.Field("ZombieCount", &UIGradeScreen::ZombieCount);
    t.Field("damage", &UIGradeScreen::damage);
    t.Field("inCome", &UIGradeScreen::inCome);
}
