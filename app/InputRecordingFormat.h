#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

// The text of a recording. A header line {"recording":2,"seed":S,"size":[W,H]}, one line per
// frame "dt pointer x y keys stick text", and an end line {"end":FRAMES} written when the
// recording closes, so a file cut short is told from a whole one. Per frame: the real elapsed
// time, the primary pointer (0 up, 1 held, 2 tapped: pressed and released inside the frame) and
// its position, the held keys as a hexadecimal mask, the stick axes a program set ("-" for none,
// else "x,y") and the typed text as a JSON string.
namespace recording {

constexpr int kVersion = 2;

struct Header {
    uint64_t seed = 1;
    int width = 540;
    int height = 960;
};

struct Frame {
    float dt = 0.f;
    int pointer = 0;
    glm::vec2 position{0.f};
    uint64_t keys = 0;
    std::optional<glm::vec2> stick;
    std::string text;
    bool operator==(const Frame&) const = default;
};

struct Recording {
    Header header;
    std::vector<Frame> frames;
};

std::string FormatHeader(const Header& header);
std::string FormatFrame(const Frame& frame);
std::string FormatEnd(size_t frames);

// The whole recording, or nothing with error naming the line and what was expected there.
std::optional<Recording> Parse(std::string_view text, std::string& error);

}  // namespace recording
