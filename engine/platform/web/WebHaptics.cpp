/*
 * Turns the game's haptic patterns into browser vibration. Attach installs a hook in
 * HapticsService; each call then passes the unlock check and the merger before its pattern goes to
 * navigator.vibrate.
 */
#include "engine/platform/web/WebHaptics.h"

#include <array>

#include <emscripten.h>

#include "engine/platform/web/WebPlatform.h"
#include "engine/services/internal/HapticPulseMerger.h"

// clang-format off
EM_JS(void, horde_vibrate, (const int* pattern, int count), {
    if (typeof navigator === 'undefined' || !navigator.vibrate) return;
    navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
});
// clang-format on

namespace engine {
namespace {

// Entries alternate between vibrating and pausing, starting with vibration: kSuccess buzzes 20 ms,
// rests 60 and buzzes 30, 110 ms in all.
constexpr std::array<int, 1> kSelection{8};
constexpr std::array<int, 1> kLight{15};
constexpr std::array<int, 1> kMedium{25};
constexpr std::array<int, 1> kHeavy{40};
constexpr std::array<int, 3> kSuccess{20, 60, 30};
constexpr std::array<int, 5> kFailure{50, 50, 50, 50, 80};

}  // namespace

// The spans point at constants with static storage, so they stay valid for good. A value outside
// the enumerators gives an empty span.
std::span<const int> WebHaptics::Pattern(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection: return kSelection;
        case HapticPattern::LightImpact: return kLight;
        case HapticPattern::MediumImpact: return kMedium;
        case HapticPattern::HeavyImpact: return kHeavy;
        case HapticPattern::Success: return kSuccess;
        case HapticPattern::Failure: return kFailure;
    }
    return {};
}

void WebHaptics::Attach() {
    // The browser's vibration is the device's plain vibration, so the fallback flag changes nothing.
    HapticsService::platformHook = [](HapticPattern pattern, bool) {
        // Static so that the time of earlier pulses carries over between calls; the hook itself
        // captures nothing.
        static HapticPulseMerger merger;
        // Tested ahead of the merger, so pulses dropped here leave no trace in its state.
        if (!WebPlatform::unlocked()) return;  // refused before the first gesture anyway
        if (!merger.Admit(pattern, emscripten_get_now())) return;
        const std::span<const int> p = Pattern(pattern);
        horde_vibrate(p.data(), static_cast<int>(p.size()));
    };
}

void WebHaptics::Detach() { HapticsService::platformHook = nullptr; }

}  // namespace engine
