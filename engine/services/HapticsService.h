#pragma once
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

enum class HapticPattern { Selection, LightImpact, MediumImpact, HeavyImpact, Success, Failure };

// Stand-in for the haptics package. Each pattern played is recorded, written to the event log
// as {"kind":"haptic","pattern":name} and handed to the platform hook (the web's
// navigator.vibrate). Nothing is printed: a fight asks for a pulse on every hit.
class HapticsService {
public:
    // "selection", "light", "medium", "heavy", "success", "failure".
    static std::string_view PatternName(HapticPattern pattern);
    // allowFallback: whether the device may play a plain vibration when it lacks the pattern.
    static void Play(HapticPattern pattern, bool allowFallback);
    static const std::vector<HapticPattern>& played();

    static std::function<void(HapticPattern, bool allowFallback)> platformHook;
};

}  // namespace engine
