/*
 * Collects experience from kills, keeps the screen current and steps through a private copy of the
 * thresholds, so using them up leaves the game's own list untouched. Init must run first; the
 * handler initialised last is the one Instance returns.
 */
#include "world/XPHandler.h"

#include "core/GameCore.h"
#include "core/XPMapContainer.h"
#include "engine/assets/Reflect.h"
#include "ui/UIXPScreen.h"

ENGINE_COMPONENT(XPHandler, engine::Component) {}

namespace {
engine::Ref<XPHandler> instance;
}

XPHandler* XPHandler::Instance() { return instance.get(); }

float XPHandler::NextXP() const {
    const XPTileMap* tile = XPMap.GetTile();
    return tile ? tile->XP : 0.f;
}

void XPHandler::Init() { Init(GameCore::XPMap().xPMap); }

void XPHandler::Init(const ::XPMap& thresholds) {
    XPMap = thresholds;
    xp = 0.f;
    instance = this;
    UpdateXP();
}

void XPHandler::UpdateXP() { UIXPScreen::UpdateXP(xp, NextXP()); }

void XPHandler::EnemyDeath(int XP) { AddXP(static_cast<float>(XP)); }

bool XPHandler::AddXP(float add) {
    xp += add;
    UpdateXP();
    // With the thresholds used up there is nothing to reach: no further cards this level.
    if (!XPMap.GetTile() || xp < NextXP()) return false;
    // With threshold 10 and 8 collected, adding 5 lands here: the count restarts at 0 and the
    // surplus 3 is lost.
    XPMap.NextTile();
    xp = 0.f;
    UIXPScreen::ShowCards();
    return true;
}
