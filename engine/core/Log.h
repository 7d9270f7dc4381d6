#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log. Lines go to stderr unless muted, and to every sink (the event log, tests).
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetEcho(bool toStderr);
};

// Captures every log line while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    int sink_;
};

}  // namespace engine
