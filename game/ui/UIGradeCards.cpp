#include "ui/UIGradeCards.h"

#include <algorithm>

#include "animation/DOScaleAnim.h"
#include "audio/GameAudio.h"
#include "characters/PlayerUpGradeMesh.h"
#include "core/GameCore.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "ui/ScreenEvents.h"
#include "ui/UIInGameGrades.h"
#include "ui/UIXPScreen.h"
#include "upgrades/UpgradeDataSO.h"
#include "world/Level.h"
#include "world/XPHandler.h"

namespace {
engine::Ref<UIGradeCards> instance;

bool LevelRunning() {
    const Level* level = Level::Instance();
    return level && level->LevelStarted();
}
}  // namespace

UIGradeCards* UIGradeCards::Instance() { return instance.get(); }

void UIGradeCards::Init() {
    instance.Reset(this);
    OnLevelGrades = GameCore::UpgradeData().GradesValuesDelta;
    Cards.clear();
    // The panel itself is usually hidden at game start: a card counts when its own object and
    // component are switched on, whatever the panel's state.
    for (UIInGameGrades* card : object().GetComponentsInChildren<UIInGameGrades>(true))
        if (card->object().activeSelf() && card->enabled()) Cards.emplace_back(card);
    for (const auto& card : Cards) {
        card->SetParent(this);
        card->InitStats(OnLevelGrades);
    }
    activatedIndexes.clear();
}

void UIGradeCards::OnEnable() {
    if (!LevelRunning()) {
        object().SetActive(false);
        return;
    }
    shown_ = true;
    LogScreenActivation(*this, true);
    for (const auto& card : Cards)
        if (card) card->object().SetActive(false);
    DrawCards();
    GameAudio::PlayFlat(SFXType::CardsOpen);
    for (const auto& anim : {TitleAnim, TextAnim})
        if (anim) anim->object().SetLocalScale(glm::vec3(1.f));
    if (Level* level = Level::Instance()) level->SetPause(true);
}

void UIGradeCards::OnDisable() {
    if (!shown_) return;  // an opening refused outside a running level was never shown
    shown_ = false;
    LogScreenActivation(*this, false);
}

void UIGradeCards::DrawCards() {
    activatedIndexes.clear();
    const int count = static_cast<int>(Cards.size());
    // Three distinct cards need three to draw from; fewer are all shown.
    const int shown = std::min(3, count);
    // The game's seeded generator: a fixed seed replays the same draws.
    engine::Random& random = engine::Random::Global();
    while (static_cast<int>(activatedIndexes.size()) < shown) {
        int index = random.Range(0, count);
        while (std::find(activatedIndexes.begin(), activatedIndexes.end(), index) != activatedIndexes.end())
            index = random.Range(0, count);
        activatedIndexes.push_back(index);
        if (UIInGameGrades* card = Cards[static_cast<size_t>(index)].get()) card->object().SetActive(true);
    }
}

void UIGradeCards::DisableCardAnim(engine::Tween tween) {
    DisableSq = engine::Tweens::Sequence();
    DisableSq.Insert(0.f, tween);
    int k = 0;
    for (const auto& card : Cards) {
        if (!card || !card->object().activeSelf()) continue;
        if (engine::Sequence closing = card->DisableAnim()) {
            DisableSq.Insert(delay * static_cast<float>(k), closing);
            ++k;
        }
    }
    // The heading and its "Pick one upgrade" go at once: once a card is picked they only linger.
    if (DOScaleAnim* title = TitleAnim.get()) DisableSq.Insert(0.f, title->PlayAnim());
    if (DOScaleAnim* text = TextAnim.get()) DisableSq.Insert(0.f, text->PlayAnim());
    engine::Ref<UIGradeCards> self(this);
    DisableSq.OnComplete([self] {
        if (UIGradeCards* panel = self.get()) panel->Closed();
    });
    DisableSq.Play();
}

void UIGradeCards::Closed() {
    if (PlayerUpGradeMesh* look = PlayerUpGradeMesh::Instance()) look->LevelUp();
    if (const XPHandler* xp = XPHandler::Instance()) UIXPScreen::UpdateXP(xp->XP(), xp->NextXP());
    object().SetActive(false);
    if (Level* level = Level::Instance()) level->SetPause(false);
}

void UIGradeCards::NewLevel() {
    for (const auto& card : Cards)
        if (card) card->NewLevel();
}

ENGINE_COMPONENT(UIGradeCards, engine::Component) {
    t.Field("TitleAnim", &UIGradeCards::TitleAnim);
    t.Field("TextAnim", &UIGradeCards::TextAnim);
    t.Field("delay", &UIGradeCards::delay);
}
