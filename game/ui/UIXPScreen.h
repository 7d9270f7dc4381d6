#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
}
class UIGradeCards;

// The experience bar: creeps towards the fraction of the current step, drops at once to a lower
// one, and opens the upgrade-card panel half a second after a step completes.
class UIXPScreen : public engine::Component {
public:
    engine::Ref<engine::Image> Fill;
    float previous = 0.f;  // authored; not read
    engine::Ref<UIGradeCards> iGradeCards;
    float targetPersent = 0.f;
    float speed = 0.01f;
    float currentFillAmount = 0.f;
    float temp = 0.f;

    // At game start: registers itself, empties the bar and initialises the card panel.
    void Init();
    static void UpdateXP(float currentXP, float nextXP);
    static void ShowCards();
    static UIXPScreen* Current();

protected:
    void Update() override;

private:
    engine::Routine Delay();
};
