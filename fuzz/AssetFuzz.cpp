// Feeds arbitrary bytes to the asset loader as one asset file among the shipped ones: templates,
// levels, configuration containers and UI alike. Errors are fine; crashes, hangs and sanitizer
// reports are not.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSettings.h"

namespace {

// A private copy of the asset folder, so that the fuzzed file can sit beside the shipped ones it
// may reference.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto dir = std::filesystem::temp_directory_path() / ("horde-fuzz-assets-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::copy(HORDE_ASSETS_DIR, dir, std::filesystem::copy_options::recursive);
        engine::Assets::SetRoot(dir);
        engine::Log::SetEcho(false);
        engine::PhysicsSettings::LoadDefault();
        return dir;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& folder = Folder();
    std::ofstream(folder / "fuzzed.json", std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    engine::LoadContext ctx{"fuzzed.json"};
    engine::Assets::Load("fuzzed.json", ctx);
    engine::Assets::Clear();
    engine::PhysicsSettings::LoadDefault();
    return 0;
}
