#include "StartScreenHold.h"

#include "engine/scene/Time.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIStartScreen.h"

void StartScreenHold::Begin() {
    GameUI* ui = GameUI::Instance();
    UIStartScreen* start = ui ? ui->StartScreen.get() : nullptr;
    if (!start) return;
    start->Show();
    screen_.Reset(&start->object());
    engine::Time::SetTimeScale(0.f);
}

void StartScreenHold::Frame() {
    if (!screen_) return;
    if (screen_->activeSelf()) {
        engine::Time::SetTimeScale(0.f);  // also against a page shown again while holding
        return;
    }
    screen_.Reset(nullptr);
    engine::Time::SetTimeScale(1.f);
}
