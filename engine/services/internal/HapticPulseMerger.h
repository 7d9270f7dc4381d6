#pragma once
#include <limits>

#include "engine/services/HapticsService.h"

namespace engine {

// A device backend's gate against buzzing: a fight asks for a pulse on every hit, several in a
// few frames. A pulse that comes less than kWindowMs after the last one played merges into it
// and is not played, unless it is stronger (a longer pattern, so a win or a loss always comes
// through): then it plays, replacing the running one, and the window starts again from it.
// Times are the backend's real clock; the event log keeps every pulse asked for.
class HapticPulseMerger {
public:
    static constexpr double kWindowMs = 150.0;

    // Whether the pulse asked for at nowMs is to reach the device.
    bool Admit(HapticPattern pattern, double nowMs);

private:
    double lastMs_ = -std::numeric_limits<double>::infinity();
    int lastStrength_ = -1;
};

}  // namespace engine
