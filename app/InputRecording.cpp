/*
 * Writes a session's input to a text file and plays such a file back into the engine's input.
 * InputRecorder must be opened before its first Frame; it writes the header at once, one line per
 * frame, and the end line from its destructor. InputReplay parses the whole file up front, then
 * each Frame call applies one recorded frame and hands its time step back through dt.
 */
#include "InputRecording.h"

#include "engine/core/Assert.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/storage/Files.h"

namespace {
constexpr int kKeyCount = int(engine::Key::Count);
// A recording grows by some 40 bytes a frame, under 10 MB an hour.
constexpr size_t kMaxRecordingBytes = size_t(512) << 20;
}  // namespace

InputRecorder::~InputRecorder() {
    // Null when Open was never called or failed; there is then no end line to write and no file to
    // close.
    if (!file_) return;
    std::fprintf(file_, "%s\n", recording::FormatEnd(frames_).c_str());
    std::fclose(file_);
}

bool InputRecorder::Open(const std::string& path, uint64_t seed, int width, int height) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    std::fprintf(file_, "%s\n", recording::FormatHeader({seed, width, height}).c_str());
    return true;
}

void InputRecorder::Frame(float dt) {
    ENGINE_CHECK_OR_RETURN(file_);  // the app keeps a recorder only once it is open
    recording::Frame frame;
    frame.dt = dt;
    // Bit k stands for key k, so keys 0 and 2 held give the mask 5.
    for (int k = 0; k < kKeyCount; ++k)
        if (engine::Input::GetKey(engine::Key(k))) frame.keys |= uint64_t(1) << k;
    frame.position = engine::Input::mousePosition();
    // A press and release inside one frame still shows as both edges: record them as a tap.
    frame.pointer = engine::Input::GetMouseButton(0)                                               ? 1
                    : (engine::Input::GetMouseButtonDown(0) && engine::Input::GetMouseButtonUp(0)) ? 2
                                                                                                   : 0;
    frame.stick = engine::Input::stick();
    frame.text = engine::Input::inputString();
    std::fprintf(file_, "%s\n", recording::FormatFrame(frame).c_str());
    ++frames_;
}

bool InputReplay::Open(const std::string& path, std::string& error) {
    std::string readError;
    const std::optional<std::string> text = engine::Files::ReadAllText(path, &readError, kMaxRecordingBytes);
    if (!text) {
        error = readError;
        return false;
    }
    std::optional<recording::Recording> read = recording::Parse(*text, error);
    if (!read) {
        error = path + ": " + error;
        return false;
    }
    recording_ = std::move(*read);
    return true;
}

bool InputReplay::Frame(float& dt) {
    // At the end dt keeps the caller's value and no input is touched.
    if (next_ >= recording_.frames.size()) return false;
    const recording::Frame& frame = recording_.frames[next_++];
    dt = frame.dt;
    if (frame.pointer == 2) {  // a tap inside one frame
        engine::Input::SetPointer(true, frame.position);
        engine::Input::SetPointer(false, frame.position);
    } else {
        engine::Input::SetPointer(frame.pointer == 1, frame.position);
    }
    // Only keys that differ from the previous frame's mask are set: going from 5 to 4 releases key
    // 0 and leaves key 2 alone. keys_ must be updated after this loop, or no change would be seen.
    for (int k = 0; k < kKeyCount; ++k) {
        const bool held = frame.keys & (uint64_t(1) << k);
        if (held != bool(keys_ & (uint64_t(1) << k))) engine::Input::SetKey(engine::Key(k), held);
    }
    keys_ = frame.keys;
    if (frame.stick) engine::Input::SetStick(*frame.stick);
    if (!frame.text.empty()) engine::Input::AddText(frame.text);
    return true;
}
