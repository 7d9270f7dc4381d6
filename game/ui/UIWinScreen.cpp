/*
 * Rates a won level and shows the result. Enabling the screen reads health from the Player
 * instance and earnings from the Level instance, then passes both through ShowResult, which skips
 * widgets that are not set.
 */
#include "ui/UIWinScreen.h"

#include "characters/HPController.h"
#include "characters/Player.h"
#include "engine/assets/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/Level.h"

int UIWinScreen::StarsForHealth(float healthFraction) {
    // Both bounds are strict: 50 of 100 health gives 0.5 and so 2 stars, and even a fraction of 0
    // keeps 1.
    if (healthFraction > 2.f / 3.f) return 3;
    if (healthFraction > 1.f / 3.f) return 2;
    return 1;
}

void UIWinScreen::ShowResult(int starCount, int moneyEarned) {
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].get())
            star->color = static_cast<int>(i) < starCount ? starColor : missedStarColor;
    if (engine::Text* label = earnedText.get()) label->text = earnedPrefix + std::to_string(moneyEarned);
}

void UIWinScreen::OnEnable() {
    UIButtonScreen::OnEnable();
    const Player* player = Player::Instance();
    const HPController* hp = player ? player->HPController.get() : nullptr;
    // Without a player, a controller or a positive maximum the fraction counts as 1, which also
    // avoids dividing by zero.
    const float health = hp && hp->maxHP > 0.f ? hp->HP / hp->maxHP : 1.f;
    const Level* level = Level::Instance();
    ShowResult(StarsForHealth(health), level ? level->MoneyEarned() : 0);
}

ENGINE_COMPONENT(UIWinScreen, UIButtonScreen) {
    t.Field("stars", &UIWinScreen::stars);
    t.Field("starColor", &UIWinScreen::starColor);
    t.Field("missedStarColor", &UIWinScreen::missedStarColor);
    t.Field("earnedText", &UIWinScreen::earnedText);
    t.Field("earnedPrefix", &UIWinScreen::earnedPrefix);
}
