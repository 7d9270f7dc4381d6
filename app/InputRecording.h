#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include <glm/vec2.hpp>

// A played session's input, frame by frame, so a replay reproduces it exactly: the seed and
// screen size first, then per frame the real elapsed time, the primary pointer, the held keys
// and the typed text. Text lines: "dt held x y keys text".
class InputRecorder {
public:
    ~InputRecorder();
    bool Open(const std::string& path, uint64_t seed, int width, int height);
    // After the platform delivered this frame's events.
    void Frame(float dt);

private:
    std::FILE* file_ = nullptr;
};

class InputReplay {
public:
    ~InputReplay();
    // Reads the header; false with a message when the file is not a recording.
    bool Open(const std::string& path, std::string& error);
    uint64_t seed() const { return seed_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Applies the next frame's input over the platform's; false at the end of the recording.
    bool Frame(float& dt);

private:
    std::FILE* file_ = nullptr;
    uint64_t seed_ = 1;
    int width_ = 540, height_ = 960;
    uint64_t keys_ = 0;
};
