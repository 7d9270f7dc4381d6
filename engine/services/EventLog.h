#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// The run's event log (--events FILE): one JSON object per line, "frame" first and "kind"
// second, then the fields in the order given. Flushed after every line, so a black-box test can
// follow a run even when it is killed. While open, every debug log line is written as
// {"frame":F,"kind":"log","line":"..."}. Kinds in use: log, analytics, level_call, haptic, screen, sound, shot.
class EventLog {
public:
    static bool Open(const std::filesystem::path& path);
    static void Close();
    static bool IsOpen();
    static void Write(std::string_view kind, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
};

}  // namespace engine
