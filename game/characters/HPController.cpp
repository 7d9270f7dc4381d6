/*
 * Keeps health from falling below zero and passes each SetHP result to the bar, which may be
 * absent.
 */
#include "characters/HPController.h"

#include <algorithm>

#include "ui/UIHpBar.h"

HPController::HPController(UIHpBar* bar, float hp) : uIHpBar(bar), HP(hp), maxHP(hp) {}

void HPController::SetHP(float value) {
    HP = std::max(value, 0.f);
    if (uIHpBar) uIHpBar->UpdateAmount(maxHP, HP);
}

// Raises current and maximum alike, so the damage taken stays the same: 60 of 100 plus 20 gives 80
// of 120.
void HPController::AddHP(float amount) {
    HP += amount;
    maxHP += amount;
    SetHP(HP);
}

void HPController::HideHP() {
    if (uIHpBar) uIHpBar->Hide();
}

void HPController::ShowHP() {
    if (uIHpBar) uIHpBar->Show();
}

void HPController::SetRespawnIconEnabled(bool enabled) {
    if (uIHpBar) uIHpBar->ShowRespawnIcon(enabled);
}
