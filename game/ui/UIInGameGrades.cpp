/*
 * Runs one card from the click to its disappearance. InitStats hooks two listeners to the button:
 * OnPick applies the boost and raises the level, and OnClose builds the closing sequence and hands
 * it to the panel. Both test Active, which OnPick leaves set and DisableAnim clears, so the close
 * can follow the pick while a second click does nothing. The widgets are reached through the
 * card's information container.
 */
#include "ui/UIInGameGrades.h"

#include "animation/DOAnimationsHandler.h"
#include "animation/DOClickHandlerAnimation.h"
#include "animation/DOMultiplyScale.h"
#include "animation/DOScaleAnim.h"
#include "audio/GameAudio.h"
#include "core/HapticManager.h"
#include "engine/assets/Reflect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UICardInformationContainer.h"
#include "ui/UIGradeCards.h"
#include "upgrades/GradeHandler.h"

void UIInGameGrades::InitStats(const ::OnLevelGrades&) {
    // Has to come before Button(), which finds the button through this reference.
    UICardInformationContainer.Reset(GetComponent<::UICardInformationContainer>());
    valueContainer = ::OnLevelGrades{};
    if (engine::Button* b = Button()) {
        // The order matters: OnClose clears Active through DisableAnim, so a pick handled after it
        // would be ignored.
        b->onClick.AddListener(handle(), [this] { OnPick(); });
        b->onClick.AddListener(handle(), [this] { OnClose(); });
    }
}

void UIInGameGrades::SetParent(UIGradeCards* panel) { parent.Reset(panel); }

engine::Sequence UIInGameGrades::DisableAnim() {
    // The panel calls this on each shown card; the picked one has already been through it in
    // OnClose, so it returns an empty sequence and is not animated twice.
    if (!Active) return {};
    Active = false;
    DOScaleAnim* anim = _DisableAnim();
    return anim ? anim->PlayAnim() : engine::Sequence{};
}

void UIInGameGrades::OnEnable() {
    Active = true;
    if (DOScaleAnim* anim = _DisableAnim()) anim->object().SetLocalScale(glm::vec3(1.f));
    if (DOScaleAnim* anim = _SpawnAnim()) anim->object().SetLocalScale(glm::vec3(0.f));
}

void UIInGameGrades::OnPick() {
    if (!Active) return;
    GameAudio::PlayFlat(SFXType::CardPick);
    if (::UICardInformationContainer* info = UICardInformationContainer.get())
        if (DOClickHandlerAnimation* burst = info->dOClickHandlerAnimation.get()) {
            burst->object().SetActive(true);
            burst->PlayAnim();
        }
    ClickCalculations();
    HapticManager::HapticMedium();
    // Level starts at 1 and is raised before the label is written, so the first pick shows 2.
    ++Level;
    if (engine::Text* label = Lvl()) label->text = LevelText() + std::to_string(Level);
}

void UIInGameGrades::OnClose() {
    if (!Active) return;
    engine::Sequence close = engine::Tweens::Sequence();
    if (::UICardInformationContainer* info = UICardInformationContainer.get())
        if (::DOMultiplyScale* bump = info->DOMultiplyScale.get()) close.Append(bump->PlayAnim());
    if (engine::Sequence disappear = DisableAnim()) close.Append(disappear);
    close.Append(DOAnimationsHandler::DOWait(0.3f));
    // Paused because the panel inserts this into its own sequence and plays that one.
    close.Pause();
    if (UIGradeCards* panel = parent.get()) panel->DisableCardAnim(close);
}

engine::Button* UIInGameGrades::Button() const {
    const ::UICardInformationContainer* info = UICardInformationContainer.get();
    return info ? info->Button.get() : nullptr;
}

::OnLevelGrades* UIInGameGrades::OnLevelGrades() const {
    GradeHandler* grades = GradeHandler::Instance();
    return grades ? &grades->OnLevelGrades : nullptr;
}

DOScaleAnim* UIInGameGrades::_DisableAnim() const {
    const ::UICardInformationContainer* info = UICardInformationContainer.get();
    return info ? info->DisableAnim.get() : nullptr;
}

DOScaleAnim* UIInGameGrades::_SpawnAnim() const {
    const ::UICardInformationContainer* info = UICardInformationContainer.get();
    return info ? info->SpawnAnim.get() : nullptr;
}

engine::Text* UIInGameGrades::Lvl() const {
    const ::UICardInformationContainer* info = UICardInformationContainer.get();
    return info ? info->Level.get() : nullptr;
}

const std::string& UIInGameGrades::LevelText() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kDefault = "LVL ";
    const ::UICardInformationContainer* info = UICardInformationContainer.get();
    return info ? info->LevelText : kDefault;
}

ENGINE_ABSTRACT_COMPONENT(UIInGameGrades, engine::Component) {
    t.Field("Active", &UIInGameGrades::Active);
    t.Field("Level", &UIInGameGrades::Level);
}
