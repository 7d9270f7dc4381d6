/*
 * Sends each line to stderr, when echo is on, and then to the sinks in the order they were added.
 * The level prefix goes to stderr alone; sinks get the bare line. The sinks and the echo flag sit
 * in one shared instance made on first use, and LogCapture is a sink that copies lines into its
 * own list.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Sinks {
    std::vector<std::pair<int, Log::Sink>> list;
    int nextId = 1;
    bool echo = true;
};

Sinks& sinks() {
    static Sinks instance;
    return instance;
}

void Write(const char* prefix, std::string_view line) {
    Sinks& s = sinks();
    // A string_view need not end in a zero, so its length is passed as the precision.
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    // The loop walks the list itself, so a sink must not add or remove sinks while it is being
    // called.
    for (auto& [id, sink] : s.list) sink(line);
}

}  // namespace

void Log::Info(std::string_view line) { Write("", line); }
void Log::Warning(std::string_view line) { Write("warning: ", line); }
void Log::Error(std::string_view line) { Write("error: ", line); }

int Log::AddSink(Sink sink) {
    Sinks& s = sinks();
    s.list.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    auto& list = sinks().list;
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEcho(bool toStderr) { sinks().echo = toStderr; }

LogCapture::LogCapture() : sink_(Log::AddSink([this](std::string_view line) { lines_.emplace_back(line); })) {}

// The sink holds a pointer to this object, so it has to be removed before lines_ is destroyed.
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
