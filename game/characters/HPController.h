#pragma once
#include "engine/scene/Ref.h"

class UIHpBar;

// A character's current and maximum health; tells its health bar of every change.
class HPController {
public:
    HPController(UIHpBar* bar, float hp);

    engine::Ref<UIHpBar> uIHpBar;
    float HP;
    float maxHP;

    void SetHP(float value);
    void AddHP(float AddHP);
    void RespawnHP() { SetHP(maxHP); }
    float GetHP() const { return HP; }
    void HideHP();
    void ShowHP();
    void SetRespawnIconEnabled(bool enabled);
};
