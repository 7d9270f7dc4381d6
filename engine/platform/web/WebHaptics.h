#pragma once
#include <span>

#include "engine/services/HapticsService.h"

namespace engine {

// The six haptic patterns as navigator.vibrate patterns (milliseconds on, off, on, ...). Silent
// where the browser has no vibration (Safari) and until the page's first user gesture; pulses
// closer than 150 ms merge (HapticPulseMerger).
class WebHaptics {
public:
    static std::span<const int> Pattern(HapticPattern pattern);
    // Hands HapticsService's patterns to the browser (the vibration setting gates them upstream).
    static void Attach();
    static void Detach();
};

}  // namespace engine
