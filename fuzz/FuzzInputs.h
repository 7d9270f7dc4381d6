#pragma once
// What the fuzzing harnesses do with one input, shared with the test that replays the kept
// regression inputs (tests/fuzz-regressions) through the same, normal readers. Each returns
// false when the reader broke its promise (a crash, hang or sanitizer report fails on its own).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/InputRecordingFormat.h"
#include "app/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/core/UserData.h"

namespace fuzz {

// The player-record reader returns a record or nothing; a record it returns must write and read
// back to itself.
inline bool ReadSaveInput(std::string_view bytes) {
    std::vector<std::string> warnings;
    const auto record = UserData::FromJson(bytes, warnings);
    if (!record) return true;
    const std::string text = record->ToJson();
    const auto again = UserData::FromJson(text, warnings);
    return again && again->ToJson() == text;
}

// The most scene objects one fuzzed template may make. A load checks a template by building
// its whole tree, some 30 microseconds an object under the sanitizers: a shipped level's
// thousands made every input cost tens of milliseconds, while a level's format is all there
// in one of each of its parts (scripts/fuzz seeds the levels cut down to that). Beyond it the
// input is refused at its count, before anything is built, as the game's own bound refuses.
inline constexpr uint64_t kMaxObjectsPerInput = 500;

// Loads what the asset inputs lean on before the first input: the shipped layers and the level
// list with its levels. The list's first load takes seconds under the sanitizers, which inside an
// input's time counted against libFuzzer's hang limit on a busy machine.
inline void PrepareAssetInputs() {
    engine::Log::SetEcho(false);
    (void)engine::PhysicsSettings::Default();
    engine::LoadContext ctx{"config/levels.json"};
    (void)engine::Assets::Load("config/levels.json", ctx);
}

// Loads bytes, from memory, as one asset file among the shipped ones (which load from the asset
// folder once and stay loaded): a template, level, configuration container or UI asset,
// whichever its type names. It must load or fail with a message.
inline bool LoadAssetInput(std::string_view bytes) {
    constexpr const char* kPath = "fuzzed.json";
    engine::LoadContext ctx{kPath};
    ctx.objectLimit = kMaxObjectsPerInput;
    const engine::Asset* asset = engine::Assets::LoadText(kPath, bytes, ctx);
    const bool explained = asset || !ctx.errors().empty();
    // Physics settings apply themselves when they load: a fuzzed one replaced the shipped layers.
    const bool replacedPhysics = dynamic_cast<const engine::PhysicsSettings*>(asset) != nullptr;
    engine::Assets::Forget(kPath);
    if (replacedPhysics)
        if (const engine::PhysicsSettings* settings = engine::PhysicsSettings::Default()) settings->DefineLayers();
    return explained;
}

// Reads bytes as a recording: it is refused with a message naming a line, or every frame it
// returns writes and reads back to itself.
inline bool ReadReplayInput(std::string_view bytes) {
    std::string error;
    const auto read = recording::Parse(bytes, error);
    if (!read) return error.starts_with("line ");
    std::string text = recording::FormatHeader(read->header) + "\n";
    for (const recording::Frame& frame : read->frames) text += recording::FormatFrame(frame) + "\n";
    text += recording::FormatEnd(read->frames.size()) + "\n";
    const auto again = recording::Parse(text, error);
    return again && again->frames == read->frames && again->header.seed == read->header.seed &&
           again->header.width == read->header.width && again->header.height == read->header.height;
}

// Reads bytes as a command line, arguments split at NUL bytes: options within their limits, or
// a message (none only for --help).
inline bool ParseOptionsInput(std::string_view bytes) {
    std::vector<std::string> words{"horde-rise"};
    for (size_t start = 0; start <= bytes.size();) {
        const size_t end = std::min(bytes.find('\0', start), bytes.size());
        words.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::string error;
    const auto options = ParseOptions(int(words.size()), argv.data(), error);
    if (!options) {
        bool help = false;
        for (const std::string& w : words) help |= w == "--help" || w == "-h";
        return help || !error.empty();
    }
    return options->width >= 1 && options->width <= kMaxScreenSide && options->height >= 1 &&
           options->height <= kMaxScreenSide && options->frames >= -1 && options->levels >= -1;
}

}  // namespace fuzz
