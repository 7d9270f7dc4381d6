/*
 * Shows and scales a wind effect while the player is inside the trigger and within range of the
 * reference point; the enter and exit events set the player that Refresh reads on each update.
 */
#include "world/PipeWindTrigger.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "characters/Player.h"
#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(PipeWindTrigger, IsPlayerTrigger) {
    t.Field("maxRage", &PipeWindTrigger::maxRage);
    t.Field("startRange", &PipeWindTrigger::startRange);
    t.Field("endRange", &PipeWindTrigger::endRange);
    t.Field("wind", &PipeWindTrigger::wind);
}

void PipeWindTrigger::Awake() {
    // Measured once, so moving either object later doesn't change the range.
    if (maxRage) range = glm::distance(object().position(), maxRage->position());
}

void PipeWindTrigger::OnPlayerEnter(::Player* entered) { player = entered; }

void PipeWindTrigger::OnPlayerExit(::Player*) { player = nullptr; }

void PipeWindTrigger::Refresh() {
    if (!wind) return;
    const float distance = player && maxRage ? glm::distance(player->object().position(), maxRage->position()) : 0.f;
    const bool blowing = player && maxRage && distance <= range;
    if (wind->activeSelf() != blowing) wind->SetActive(blowing);
    if (!blowing) return;
    // With range 4, distance 1 gives t = 0.25, so scales from 1 to 0 yield 0.75. A zero range
    // takes the end scale instead of dividing by zero.
    const float t = range > 0.f ? std::clamp(distance / range, 0.f, 1.f) : 1.f;
    wind->SetLocalScale(startRange + (endRange - startRange) * t);
}
