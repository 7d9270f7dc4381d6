/*
 * Gives three card kinds an effect at the moment of the pick and registers all the kinds with the
 * engine. ClickCalculations in the card template adds the boost to the level's bonuses before it
 * calls ApplyNow.
 */
#include "ui/UIGradeCardKinds.h"

#include "characters/Player.h"
#include "engine/assets/Reflect.h"
#include "horde/ZombieHandler.h"

void UIMaxZombieCountCard::ApplyNow() {
    if (ZombieHandler* horde = ZombieHandler::Instance()) horde->UpdateZombieCount();
}

void UIPlayerHealthCard::ApplyNow() {
    // Passes the boost of this one pick, not the running total, so earlier picks are not added
    // again.
    if (Player* player = Player::Instance()) player->AddHP(valueContainer.PlayerHealth);
}

void UIZombieHealthCard::ApplyNow() {
    if (ZombieHandler* horde = ZombieHandler::Instance()) horde->AddHP(valueContainer.ZombieHealth);
}

ENGINE_COMPONENT(UIBigZombieChangeCard, UIInGameGrades) {}
ENGINE_COMPONENT(UIMaxZombieCountCard, UIInGameGrades) {}
ENGINE_COMPONENT(UIPlayerDamageCard, UIInGameGrades) {}
ENGINE_COMPONENT(UIPlayerHealthCard, UIInGameGrades) {}
ENGINE_COMPONENT(UIPlayerSpeedCard, UIInGameGrades) {}
ENGINE_COMPONENT(UIZombieDamageCard, UIInGameGrades) {}
ENGINE_COMPONENT(UIZombieHealthCard, UIInGameGrades) {}
ENGINE_COMPONENT(UIZombieSpeedCard, UIInGameGrades) {}
