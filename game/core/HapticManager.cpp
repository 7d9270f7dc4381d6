/*
 * Turns six named game events into haptic patterns. The static methods share one helper, which
 * looks up the player record again at each call, so a changed vibration setting counts from the
 * next pulse.
 */
#include "core/HapticManager.h"

#include "core/GameData.h"
#include "engine/assets/Reflect.h"
#include "engine/services/HapticsService.h"

namespace {

// Silent while vibration is off, and when there is no record to ask.
void PlayIfAllowed(engine::HapticPattern pattern) {
    const GameData* data = GameData::Instance();
    // The null test has to come first, since the setting is read through that pointer.
    if (!data || !data->userData.vibration) return;
    engine::HapticsService::Play(pattern, false);
}

}  // namespace

void HapticManager::HapticSuperLight() { PlayIfAllowed(engine::HapticPattern::Selection); }
void HapticManager::HapticLight() { PlayIfAllowed(engine::HapticPattern::LightImpact); }
void HapticManager::HapticMedium() { PlayIfAllowed(engine::HapticPattern::MediumImpact); }
void HapticManager::HapticHeavy() { PlayIfAllowed(engine::HapticPattern::HeavyImpact); }
void HapticManager::HapticLevelPassed() { PlayIfAllowed(engine::HapticPattern::Success); }
void HapticManager::HapticGameOver() { PlayIfAllowed(engine::HapticPattern::Failure); }

ENGINE_COMPONENT(HapticManager, engine::Component) {}
