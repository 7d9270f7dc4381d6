#include "InputRecording.h"

#include <cinttypes>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/input/Key.h"

namespace {
constexpr int kKeyCount = int(engine::Key::Count);
static_assert(kKeyCount <= 64, "the key mask holds 64 keys");
}  // namespace

InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

bool InputRecorder::Open(const std::string& path, uint64_t seed, int width, int height) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    std::fprintf(file_, "%s\n", nlohmann::json{{"recording", 1}, {"seed", seed}, {"size", {width, height}}}.dump().c_str());
    return true;
}

void InputRecorder::Frame(float dt) {
    if (!file_) return;
    uint64_t keys = 0;
    for (int k = 0; k < kKeyCount; ++k)
        if (engine::Input::GetKey(engine::Key(k))) keys |= uint64_t(1) << k;
    const glm::vec2 p = engine::Input::mousePosition();
    // A press and release inside one frame still shows as both edges: record them as 2 (tap).
    const int pointer = engine::Input::GetMouseButton(0) ? 1
                        : (engine::Input::GetMouseButtonDown(0) && engine::Input::GetMouseButtonUp(0)) ? 2 : 0;
    std::fprintf(file_, "%.9g %d %.9g %.9g %" PRIx64 " %s\n", double(dt), pointer, double(p.x), double(p.y), keys,
                 nlohmann::json(engine::Input::inputString()).dump().c_str());
}

InputReplay::~InputReplay() {
    if (file_) std::fclose(file_);
}

bool InputReplay::Open(const std::string& path, std::string& error) {
    file_ = std::fopen(path.c_str(), "r");
    if (!file_) {
        error = path + ": cannot be read";
        return false;
    }
    char line[512];
    if (!std::fgets(line, sizeof line, file_)) {
        error = path + ": empty, expected a recording header";
        return false;
    }
    const auto header = nlohmann::json::parse(line, nullptr, false);
    if (!header.is_object() || !header.contains("recording") || !header["seed"].is_number_unsigned() ||
        !header["size"].is_array() || header["size"].size() != 2) {
        error = path + ": /: expected a recording header {\"recording\", \"seed\", \"size\"}";
        return false;
    }
    seed_ = header["seed"].get<uint64_t>();
    width_ = header["size"][0].get<int>();
    height_ = header["size"][1].get<int>();
    return true;
}

bool InputReplay::Frame(float& dt) {
    char line[4096];
    if (!file_ || !std::fgets(line, sizeof line, file_)) return false;
    double recordedDt = 0, x = 0, y = 0;
    int pointer = 0, textAt = 0;
    uint64_t keys = 0;
    if (std::sscanf(line, "%lf %d %lf %lf %" SCNx64 " %n", &recordedDt, &pointer, &x, &y, &keys, &textAt) < 5)
        return false;
    dt = float(recordedDt);
    const glm::vec2 at{float(x), float(y)};
    if (pointer == 2) {  // a tap inside one frame
        engine::Input::SetPointer(true, at);
        engine::Input::SetPointer(false, at);
    } else {
        engine::Input::SetPointer(pointer == 1, at);
    }
    for (int k = 0; k < kKeyCount; ++k) {
        const bool held = keys & (uint64_t(1) << k);
        if (held != bool(keys_ & (uint64_t(1) << k))) engine::Input::SetKey(engine::Key(k), held);
    }
    keys_ = keys;
    const auto text = nlohmann::json::parse(line + textAt, nullptr, false);
    if (text.is_string() && !text.get_ref<const std::string&>().empty()) engine::Input::AddText(text.get<std::string>());
    return true;
}
