/*
 * Records design events and level calls in two places: the event log, and a JSON-lines file in the
 * persistent data folder. NewDesignEvent and the level calls all go through Record, which does not
 * check whether Initialize has run. The level number is kept in SdkState, so LevelStarted has to
 * come before the LevelFailed or LevelCompleted that belongs to it.
 */
#include "engine/services/AnalyticsService.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/EventLog.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"

namespace engine {
namespace {

struct SdkState {
    bool initialized = false;
    int currentLevel = 0;  // the level of the last started call
    bool warned = false;   // one log line when analytics.jsonl cannot be written
    Event<> onInitialized;
};

SdkState& sdk() { return Runtime::Current().State<SdkState>(); }

// A whole float is written as an integer ("value":0), any other as a float.
nlohmann::ordered_json Number(float value) {
    // 3.0 is written as 3, while 2.5 stays a float. The 1e15 bound keeps the cast well inside the
    // range of long long; NaN and infinity skip the cast too.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
        return static_cast<long long>(value);
    return value;
}

void Record(std::string_view kind, const nlohmann::ordered_json& fields) {
    EventLog::Write(kind, fields);
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["kind"] = kind;
    for (const auto& [key, value] : fields.items()) line[key] = value;
    const std::filesystem::path folder = Storage::PersistentDataPath();
    FileResult result = Files::CreateDirectory(folder);
    if (result) result = Files::AppendLine(folder / "analytics.jsonl", line.dump());
    // Later events still try the file after a failure, but only the first failure is logged until
    // Reset clears the flag.
    if (!result && !sdk().warned) {
        sdk().warned = true;
        Log::Warning("analytics not recorded: " + result.error);
    }
}

const char* CallName(AnalyticsService::LevelCall call) {
    switch (call) {
        case AnalyticsService::LevelCall::Started: return "started";
        case AnalyticsService::LevelCall::Failed: return "failed";
        case AnalyticsService::LevelCall::Completed: return "completed";
    }
    return "";
}

void RecordLevelCall(AnalyticsService::LevelCall call) {
    Record("level_call", {{"call", CallName(call)}, {"level", sdk().currentLevel}});
}

}  // namespace

bool AnalyticsService::IsInitialized() { return sdk().initialized; }

Event<>& AnalyticsService::onInitialized() { return sdk().onInitialized; }

void AnalyticsService::Initialize() {
    if (sdk().initialized) return;
    // Set before Invoke, so listeners see the service as ready and a nested Initialize returns at
    // once.
    sdk().initialized = true;
    sdk().onInitialized.Invoke();
}

void AnalyticsService::NewDesignEvent(std::string_view name, float value) {
    Record("analytics", {{"name", name}, {"value", Number(value)}});
}

void AnalyticsService::LevelStarted(int level) {
    sdk().currentLevel = level;
    RecordLevelCall(LevelCall::Started);
}

void AnalyticsService::LevelFailed() { RecordLevelCall(LevelCall::Failed); }

void AnalyticsService::LevelCompleted() { RecordLevelCall(LevelCall::Completed); }

// Leaves the analytics file as it is; listeners are dropped and have to be added again.
void AnalyticsService::Reset() {
    SdkState& s = sdk();
    s.initialized = false;
    s.currentLevel = 0;
    s.warned = false;
    s.onInitialized.RemoveAllListeners();
}

}  // namespace engine
