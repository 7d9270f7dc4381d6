#pragma once
#include <filesystem>
#include <functional>

namespace engine {

// The private storage folder: saves, stored settings and the analytics stand-in's log live here.
// Set from --data-dir; otherwise $XDG_DATA_HOME/horde-rise, else ~/.local/share/horde-rise.
// The folder is created when something is first written into it, not when it is named.
class Storage {
public:
    static const std::filesystem::path& PersistentDataPath();
    static void SetRoot(std::filesystem::path root);
    // The per-user default for the environment at hand (what PersistentDataPath uses unset).
    static std::filesystem::path DefaultRoot();

    // Called after every file written under any folder through Files (path of the file). The web
    // platform flushes its IndexedDB-backed folder here; empty on the desktop.
    static std::function<void(const std::filesystem::path&)> onWritten;
};

}  // namespace engine
