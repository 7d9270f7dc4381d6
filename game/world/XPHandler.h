#pragma once
#include "engine/scene/Component.h"
#include "core/XPMap.h"

// The level's experience: counts kills' experience against the current threshold and offers
// the upgrade cards each time it is reached. Once the thresholds are used up no further cards
// are offered for the rest of the level.
class XPHandler : public engine::Component {
public:
    ::XPMap XPMap;  // this level's working copy of the thresholds

    // The handler of the level initialised last, or null.
    static XPHandler* Instance();

    float XP() const { return xp; }
    // The current threshold; 0 once the list is used up.
    float NextXP() const;

    // With the game's thresholds.
    void Init();
    void Init(const ::XPMap& thresholds);
    void UpdateXP();
    void EnemyDeath(int XP);
    // Adds experience; reaching the threshold moves to the next one, restarts at 0 (what is
    // beyond the threshold is dropped) and offers the cards. Returns whether it did.
    bool AddXP(float add);

private:
    float xp = 0.f;
};
