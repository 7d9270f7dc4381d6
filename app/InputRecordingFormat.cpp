/*
 * Turns recorded input into lines of text and back. The Format functions each build one line
 * without its newline, which the caller adds. Parse walks the text line by line: the first goes to
 * ParseHeader, a later one that starts with a brace must be the end line, and the others go to
 * ParseFrame, which splits off tokens and reads the rest as JSON. The first bad line ends the
 * parse, so a caller gets a whole recording or none.
 */
#include "InputRecordingFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "Options.h"
#include "engine/input/Key.h"

namespace recording {
namespace {

using json = nlohmann::json;

constexpr int kKeyCount = int(engine::Key::Count);
static_assert(kKeyCount <= 64, "the key mask holds 64 keys");

void AppendFloat(std::string& out, float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", double(value));  // 9 digits read back as the same float
    out += buffer;
}

// A finite number that fits a float, the whole token read.
bool ParseFloat(std::string_view token, float& out) {
    char buffer[64];
    // strtod needs a terminated string and a view has none, so the token is copied; 63 characters
    // is the longest that leaves room for the terminator.
    if (token.empty() || token.size() >= sizeof buffer) return false;
    token.copy(buffer, token.size());
    buffer[token.size()] = '\0';
    char* end = nullptr;
    const double d = std::strtod(buffer, &end);
    // The range is checked while the value is still a double: 1e39 is finite there but beyond a
    // float, and converting it would be undefined.
    if (end != buffer + token.size() || !std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max())
        return false;
    out = float(d);
    return true;
}

// The next token up to a single space; false when there is none.
bool NextToken(std::string_view& line, std::string_view& token) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos || space == 0) return false;
    token = line.substr(0, space);
    line.remove_prefix(space + 1);
    return true;
}

bool ParseFrame(std::string_view line, Frame& frame) {
    std::string_view dt, pointer, x, y, keys, stick;
    // Six tokens come off the front, each followed by a space, and what is left in line is the
    // text, which may hold spaces itself. In 0.5 1 10 20 5 - "a b" the mask 5 means keys 0 and 2,
    // and the text is a b.
    if (!NextToken(line, dt) || !NextToken(line, pointer) || !NextToken(line, x) || !NextToken(line, y) ||
        !NextToken(line, keys) || !NextToken(line, stick))
        return false;
    if (!ParseFloat(dt, frame.dt) || frame.dt < 0.f || !ParseFloat(x, frame.position.x) ||
        !ParseFloat(y, frame.position.y))
        return false;
    if (pointer.size() != 1 || pointer[0] < '0' || pointer[0] > '2') return false;
    frame.pointer = pointer[0] - '0';
    const auto [keysEnd, keysError] = std::from_chars(keys.data(), keys.data() + keys.size(), frame.keys, 16);
    if (keysError != std::errc() || keysEnd != keys.data() + keys.size()) return false;
    // Shifting a 64-bit value by 64 is undefined, so the key count is tested first.
    if (kKeyCount < 64 && (frame.keys >> kKeyCount) != 0) return false;  // no such key
    if (stick == "-") {
        frame.stick.reset();
    } else {
        const size_t comma = stick.find(',');
        glm::vec2 axes{0.f};
        if (comma == std::string_view::npos || !ParseFloat(stick.substr(0, comma), axes.x) ||
            !ParseFloat(stick.substr(comma + 1), axes.y))
            return false;
        frame.stick = axes;
    }
    // With exceptions off, bad JSON gives a discarded value, which is not a string and so fails
    // the next test.
    const json text = json::parse(line, nullptr, false);
    if (!text.is_string()) return false;
    frame.text = text.get<std::string>();
    return true;
}

std::string LineError(size_t line, std::string_view expected) {
    return "line " + std::to_string(line) + ": expected " + std::string(expected);
}

bool ParseHeader(std::string_view line, Header& header, std::string& error) {
    const json h = json::parse(line, nullptr, false);
    if (!h.is_object() || !h.contains("recording") || !h.contains("seed") || !h.contains("size")) {
        error = LineError(1, "a recording header {\"recording\", \"seed\", \"size\"}");
        return false;
    }
    if (h["recording"] != kVersion) {
        error = LineError(1, "a recording of version " + std::to_string(kVersion) + " (this one is " +
                                 h["recording"].dump(-1, ' ', false, json::error_handler_t::replace) + ")");
        return false;
    }
    const json& size = h["size"];
    const auto side = [](const json& v) { return v.is_number_integer() && v >= 1 && v <= kMaxScreenSide; };
    // The JSON parser stores whole numbers from zero up as unsigned, so a negative or fractional
    // seed fails here. The header is filled only after this test, so the get calls below meet the
    // types they expect.
    if (!h["seed"].is_number_unsigned() || !size.is_array() || size.size() != 2 || !side(size[0]) || !side(size[1])) {
        error =
            LineError(1, "a whole seed and a size of two sides of 1 to " + std::to_string(kMaxScreenSide) + " pixels");
        return false;
    }
    header.seed = h["seed"].get<uint64_t>();
    header.width = size[0].get<int>();
    header.height = size[1].get<int>();
    return true;
}

}  // namespace

std::string FormatHeader(const Header& header) {
    // In a braced list, pairs that start with a string become an object and two plain numbers an
    // array, as in {"recording":2,"seed":7,"size":[540,960]}.
    return json{{"recording", kVersion}, {"seed", header.seed}, {"size", {header.width, header.height}}}.dump();
}

std::string FormatFrame(const Frame& frame) {
    std::string line;
    AppendFloat(line, frame.dt);
    line += ' ';
    line += char('0' + frame.pointer);
    line += ' ';
    AppendFloat(line, frame.position.x);
    line += ' ';
    AppendFloat(line, frame.position.y);
    char keys[24];
    std::snprintf(keys, sizeof keys, " %llx ", static_cast<unsigned long long>(frame.keys));
    line += keys;
    if (frame.stick) {
        AppendFloat(line, frame.stick->x);
        line += ',';
        AppendFloat(line, frame.stick->y);
    } else {
        line += '-';
    }
    line += ' ';
    // Dumping as JSON escapes line breaks, which keeps a frame on one line, and the replace
    // handler swaps invalid UTF-8 for a replacement character where the default would throw.
    line += json(frame.text).dump(-1, ' ', false, json::error_handler_t::replace);
    return line;
}

std::string FormatEnd(size_t frames) { return json{{"end", frames}}.dump(); }

std::optional<Recording> Parse(std::string_view text, std::string& error) {
    Recording recording;
    size_t number = 0;
    bool ended = false;
    while (!text.empty()) {
        ++number;
        const size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            error = LineError(number, "a line that ends (the recording was cut short)");
            return std::nullopt;
        }
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        if (number == 1) {
            if (!ParseHeader(line, recording.header, error)) return std::nullopt;
        } else if (ended) {
            error = LineError(number, "nothing after the end line");
            return std::nullopt;
        } else if (line.starts_with("{")) {
            const json end = json::parse(line, nullptr, false);
            // The count must match the frames read so far: after three frames only {"end":3}
            // passes, so a lost line is noticed.
            if (!end.is_object() || end.size() != 1 || !end.contains("end") || end["end"] != recording.frames.size()) {
                error = LineError(number, "the end line {\"end\":" + std::to_string(recording.frames.size()) + "}");
                return std::nullopt;
            }
            ended = true;
        } else if (Frame frame; ParseFrame(line, frame)) {
            recording.frames.push_back(std::move(frame));
        } else {
            error = LineError(number, "a frame \"dt pointer x y keys stick text\"");
            return std::nullopt;
        }
    }
    if (number == 0) {
        error = LineError(1, "a recording header {\"recording\", \"seed\", \"size\"}");
        return std::nullopt;
    }
    if (!ended) {
        // The missing line would come after the last one read, hence number + 1.
        error = LineError(number + 1, "the end line {\"end\":" + std::to_string(recording.frames.size()) +
                                          "} (the recording was cut short)");
        return std::nullopt;
    }
    return recording;
}

}  // namespace recording
