#pragma once
// What the fuzzing harnesses do with one input, shared with the test that replays the kept
// regression inputs (tests/fuzz-regressions) through the same, normal loaders.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/core/UserData.h"

namespace fuzz {

// The player-record reader returns a record or nothing; a record it returns must write and read
// back to itself. False when it does not.
inline bool ReadSaveInput(std::string_view bytes) {
    std::vector<std::string> warnings;
    const auto record = UserData::FromJson(bytes, warnings);
    if (!record) return true;
    const std::string text = record->ToJson();
    const auto again = UserData::FromJson(text, warnings);
    return again && again->ToJson() == text;
}

// A private copy of the asset folder (made on first use), so that a fuzzed file sits beside the
// shipped files it may reference; removed at exit.
inline const std::filesystem::path& AssetCopy() {
    struct Copy {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / ("horde-fuzz-assets-" + std::to_string(::getpid()));
        Copy() {
            std::filesystem::remove_all(dir);
            std::filesystem::copy(HORDE_ASSETS_DIR, dir, std::filesystem::copy_options::recursive);
            engine::Assets::SetRoot(dir);
            engine::Log::SetEcho(false);
            engine::PhysicsSettings::LoadDefault();
        }
        ~Copy() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    };
    static const Copy copy;
    return copy.dir;
}

// Loads bytes as one asset file among the shipped ones: a template, level, configuration
// container or UI asset, whichever its type names. It must load or fail with a message; false
// when it failed silently.
inline bool LoadAssetInput(std::string_view bytes) {
    const auto& folder = AssetCopy();
    std::ofstream(folder / "fuzzed.json", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    engine::LoadContext ctx{"fuzzed.json"};
    const bool loaded = engine::Assets::Load("fuzzed.json", ctx) != nullptr;
    const bool explained = loaded || !ctx.errors().empty();
    engine::Assets::Clear();
    engine::PhysicsSettings::LoadDefault();  // a fuzzed physics settings asset may have replaced them
    return explained;
}

}  // namespace fuzz
