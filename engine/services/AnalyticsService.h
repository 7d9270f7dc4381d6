#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

// Stand-in for the publisher's analytics SDK. It never talks to a network: every design event
// and every default level call is appended as one JSON line to "analytics.jsonl" in the private
// storage folder and written to the event log (kinds "analytics" and "level_call").
class AnalyticsService {
public:
    enum class LevelCall { Started, Failed, Completed };

    static bool IsInitialized();
    // Raised once, when Initialize runs.
    static Event<>& onInitialized();
    // Marks the SDK ready and raises onInitialized (AnalyticsStartup does, in the start-up scene).
    static void Initialize();

    // A design event; the caller decides whether the SDK is ready (the game drops them before).
    static void NewDesignEvent(std::string_view name, float value);
    // The default level calls; failed and completed refer to the level of the last start.
    static void LevelStarted(int level);
    static void LevelFailed();
    static void LevelCompleted();

    // Back to the state of a fresh process (tests).
    static void Reset();
};

}  // namespace engine
