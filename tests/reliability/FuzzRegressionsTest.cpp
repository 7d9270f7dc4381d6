// Every input kept in tests/fuzz-regressions (each once crashed, hung or fooled a reader under the
// fuzzer) replayed through the normal readers: save/ through the player-record reader, asset/
// through the asset loader as one file among the shipped ones, replay/ through the recording
// reader and options/ through the command-line parser.
#include <algorithm>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "fuzz/FuzzInputs.h"

namespace {

std::vector<std::filesystem::path> Inputs(const char* kind) {
    const auto folder = std::filesystem::path(HORDE_ASSETS_DIR).parent_path() / "tests" / "fuzz-regressions" / kind;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Read(const std::filesystem::path& file) {
    const auto text = engine::Files::ReadAllText(file);
    EXPECT_TRUE(text) << file;
    return text.value_or("");
}

// Each kind with the promise its reader keeps for every input.
TEST(FuzzRegressions, EveryKeptInputKeepsItsReadersPromise) {
    struct Kind {
        const char* folder;
        bool (*read)(std::string_view);
    } kinds[] = {
        {"save", fuzz::ReadSaveInput},         // a record that round-trips, or nothing
        {"asset", fuzz::LoadAssetInput},       // loads, or fails with a message
        {"replay", fuzz::ReadReplayInput},     // refused naming a line, or reads back to itself
        {"options", fuzz::ParseOptionsInput},  // options within their limits, or a message
    };
    fuzz::PrepareAssetInputs();
    for (const Kind& kind : kinds) {
        const auto inputs = Inputs(kind.folder);
        EXPECT_FALSE(inputs.empty()) << kind.folder;
        for (const auto& file : inputs) EXPECT_TRUE(kind.read(Read(file))) << file;
    }
}

}  // namespace
