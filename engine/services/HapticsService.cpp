/*
 * Passes each haptic request on in turn to the runtime's record, the event log and, when one is
 * set, the platform hook. The record therefore holds requests even where no device played them.
 * The hook is a process-wide static, while the record belongs to the current runtime.
 */
#include "engine/services/HapticsService.h"

#include "engine/runtime/Runtime.h"
#include "engine/services/EventLog.h"

namespace engine {
namespace {

std::vector<HapticPattern>& record() { return Runtime::Current().State<std::vector<HapticPattern>>(); }

}  // namespace

std::function<void(HapticPattern, bool)> HapticsService::platformHook;

std::string_view HapticsService::PatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection: return "selection";
        case HapticPattern::LightImpact: return "light";
        case HapticPattern::MediumImpact: return "medium";
        case HapticPattern::HeavyImpact: return "heavy";
        case HapticPattern::Success: return "success";
        case HapticPattern::Failure: return "failure";
    }
    return "";
}

void HapticsService::Play(HapticPattern pattern, bool allowFallback) {
    record().push_back(pattern);
    EventLog::Write("haptic", {{"pattern", PatternName(pattern)}});
    if (platformHook) platformHook(pattern, allowFallback);
}

// Refers to the live list, so a later Play can invalidate iterators into it.
const std::vector<HapticPattern>& HapticsService::played() { return record(); }

}  // namespace engine
