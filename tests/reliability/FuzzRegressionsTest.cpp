// Every input kept in tests/fuzz-regressions (each once crashed or hung a loader under the fuzzer)
// replayed through the normal loaders: save/ through the player-record reader, asset/ through the
// asset loader as one file among the shipped ones.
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

TEST(FuzzRegressions, SaveInputsReadAsARecordThatRoundTripsOrAsNothing) {
    const auto inputs = Inputs("save");
    EXPECT_FALSE(inputs.empty());
    for (const auto& file : inputs) EXPECT_TRUE(fuzz::ReadSaveInput(Read(file))) << file;
}

TEST(FuzzRegressions, AssetInputsLoadOrFailWithAMessage) {
    const auto inputs = Inputs("asset");
    EXPECT_FALSE(inputs.empty());
    for (const auto& file : inputs) EXPECT_TRUE(fuzz::LoadAssetInput(Read(file))) << file;
}

}  // namespace
