#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "InputRecordingFormat.h"

// A played session's input, frame by frame, so a replay reproduces it exactly: the seed and
// screen size first, then per frame the real elapsed time and the input as every source left
// it (the platform's pointer, keys and text, the bot's taps and stick). The format is in
// InputRecordingFormat.h.
class InputRecorder {
public:
    ~InputRecorder();
    bool Open(const std::string& path, uint64_t seed, int width, int height);
    // At the end of the frame's input phase, once every source has set its input.
    void Frame(float dt);

private:
    std::FILE* file_ = nullptr;
    size_t frames_ = 0;
};

class InputReplay {
public:
    // Reads the whole recording; false with a message naming the file and line when it is not
    // one, or not whole.
    bool Open(const std::string& path, std::string& error);
    uint64_t seed() const { return recording_.header.seed; }
    int width() const { return recording_.header.width; }
    int height() const { return recording_.header.height; }
    // Applies the next frame's input over the platform's; false at the end of the recording.
    bool Frame(float& dt);

private:
    recording::Recording recording_;
    size_t next_ = 0;
    uint64_t keys_ = 0;
};
