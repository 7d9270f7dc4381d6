/*
 * Picks the folder for private files: the path given to SetRoot, or else a per-user default worked
 * out when PersistentDataPath first needs it and kept from then on.
 */
#include "engine/storage/Storage.h"

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path& root() {
    static std::filesystem::path path;
    return path;
}

}  // namespace

std::function<void(const std::filesystem::path&)> Storage::onWritten;

std::filesystem::path Storage::DefaultRoot() {
    // A variable that is set but empty counts as unset and falls through.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "horde-rise";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "horde-rise";
    return std::filesystem::current_path() / "horde-rise-data";
}

const std::filesystem::path& Storage::PersistentDataPath() {
    if (root().empty()) root() = DefaultRoot();
    return root();
}

// An empty path brings the default back at the next PersistentDataPath call.
void Storage::SetRoot(std::filesystem::path path) { root() = std::move(path); }

}  // namespace engine
