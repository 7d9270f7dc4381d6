/*
 * Writes JSON lines to one file shared by the whole process. Open hooks a sink into Log, so log
 * lines arrive through the same Write as direct events, and Close undoes both. While no file is
 * open, Write drops what it is given.
 */
#include "engine/services/EventLog.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

struct OpenLog {
    std::FILE* file = nullptr;
    int sink = 0;
    bool writing = false;  // a log line raised while writing must not recurse
};

OpenLog& state() {
    static OpenLog s;
    return s;
}

}  // namespace

bool EventLog::Open(const std::filesystem::path& path) {
    Close();
    OpenLog& s = state();
    s.file = std::fopen(path.c_str(), "w");
    if (!s.file) {
        Log::Error(path.string() + ": cannot open the event log for writing");
        return false;
    }
    s.sink = Log::AddSink([](std::string_view line) { Write("log", {{"line", std::string(line)}}); });
    return true;
}

void EventLog::Close() {
    OpenLog& s = state();
    // The sink goes first, so that no log line can reach Write once the file is closed; an id of 0
    // means none was added.
    if (s.sink) Log::RemoveSink(s.sink);
    if (s.file) std::fclose(s.file);
    s = OpenLog{};
}

bool EventLog::IsOpen() { return state().file != nullptr; }

void EventLog::Write(std::string_view kind, const nlohmann::ordered_json& fields) {
    OpenLog& s = state();
    if (!s.file || s.writing) return;
    s.writing = true;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["frame"] = Time::frameCount();
    line["kind"] = kind;
    // Fields that are not an object are ignored, which leaves a line with just frame and kind.
    if (fields.is_object())
        for (const auto& [key, value] : fields.items()) line[key] = value;
    // Invalid UTF-8 in a log line is replaced rather than aborting the run.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::fputs(text.c_str(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);
    s.writing = false;
}

}  // namespace engine
