#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "upgrades/OnLevelGrades.h"

class DOScaleAnim;
class UIInGameGrades;

// The in-level upgrade-card panel. Enabling it (by the experience screen) draws three distinct
// cards and pauses the level; a pick closes it with staggered animations and resumes the level.
class UIGradeCards : public engine::Component {
public:
    std::vector<engine::Ref<UIInGameGrades>> Cards;
    engine::Ref<DOScaleAnim> TitleAnim;
    engine::Ref<DOScaleAnim> TextAnim;
    float delay = 0.1f;
    ::OnLevelGrades OnLevelGrades;
    std::vector<int> activatedIndexes;
    engine::Sequence DisableSq;

    static UIGradeCards* Instance();

    // At game start: registers itself, takes the per-pick boosts and collects the active cards.
    void Init();
    // Closes the panel: the picked card's tween with the title and the subtitle, the others' staggered.
    void DisableCardAnim(engine::Tween tween);
    void NewLevel();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawCards();
    void Closed();
    bool shown_ = false;
};
