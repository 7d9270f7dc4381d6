#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "upgrades/OnLevelGrades.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class DOScaleAnim;
class UICardInformationContainer;
class UIGradeCards;

// One in-level upgrade card. A pick adds the card's boost to the level's bonuses, bumps the card
// and hands its close sequence to the panel. A card is Active from its enabling until its
// disappearance animation runs, so at most one pick counts per opening.
class UIInGameGrades : public engine::Component {
public:
    ::OnLevelGrades valueContainer;
    engine::Ref<UIGradeCards> parent;
    engine::Ref<::UICardInformationContainer> UICardInformationContainer;
    bool Active = true;
    int Level = 1;

    // Finds the card's widgets, keeps a fresh all-zero boost and hooks the card's button.
    virtual void InitStats(const ::OnLevelGrades& container);
    void SetParent(UIGradeCards* panel);
    void NewLevel() { Level = 1; }
    // The disappearance animation's sequence, once per opening; a dead handle when not Active.
    engine::Sequence DisableAnim();

protected:
    void OnEnable() override;
    // Adds the card's boost to the level's bonuses, then its immediate effect.
    virtual void ClickCalculations() = 0;

    engine::Button* Button() const;
    // The level's bonus accumulator (GradeHandler's), or null without one.
    ::OnLevelGrades* OnLevelGrades() const;
    DOScaleAnim* _DisableAnim() const;
    DOScaleAnim* _SpawnAnim() const;
    engine::Text* Lvl() const;
    const std::string& LevelText() const;

private:
    void OnPick();
    void OnClose();
};
