#include "StartScreenHold.h"

#include "engine/scene/Time.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIStartScreen.h"

void StartScreenHold::Begin() {
    GameUI* ui = GameUI::Instance();
    UIStartScreen* start = ui ? ui->StartScreen.get() : nullptr;
    if (!start) return;
    start->Show();
    // The hold itself starts with the first frame's updates; the first frame's clock is held here.
    engine::Time::SetTimeScale(0.f);
}
