#include "engine/services/internal/HapticPulseMerger.h"

namespace engine {
namespace {

// Patterns by how much the player feels them: the impacts by force, then the two long ones.
int Strength(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection: return 0;
        case HapticPattern::LightImpact: return 1;
        case HapticPattern::MediumImpact: return 2;
        case HapticPattern::HeavyImpact: return 3;
        case HapticPattern::Success: return 4;
        case HapticPattern::Failure: return 5;
    }
    return 0;
}

}  // namespace

bool HapticPulseMerger::Admit(HapticPattern pattern, double nowMs) {
    const int strength = Strength(pattern);
    if (nowMs - lastMs_ < kWindowMs && strength <= lastStrength_) return false;
    lastMs_ = nowMs;
    lastStrength_ = strength;
    return true;
}

}  // namespace engine
