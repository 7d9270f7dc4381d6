#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class UIGradeButton;

// The three permanent-upgrade buttons, shown while the player stands at the trader stand.
// Hides itself in every frame in which no level is running.
class UIGradeScreen : public engine::Component {
public:
    engine::Ref<UIGradeButton> ZombieCount;
    engine::Ref<UIGradeButton> damage;
    engine::Ref<UIGradeButton> inCome;

    UIGradeButton* ZombieCountButton() const { return ZombieCount.get(); }
    UIGradeButton* DamageButton() const { return damage.get(); }
    UIGradeButton* InComeButton() const { return inCome.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
