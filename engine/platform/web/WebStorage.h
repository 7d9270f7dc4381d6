#pragma once

namespace engine {

// The private storage folder is an IndexedDB-backed folder: the page's start-up script
// (storage.pre.js) mounts it at kRoot and loads it before main runs. Every file written under
// it is flushed back to IndexedDB, at most one flush at a time; a write during a flush asks for
// one more, so the latest state always lands.
class WebStorage {
public:
    static constexpr const char* kRoot = "/horde-rise";

    // Flushes after every file written under the storage folder.
    static void Attach();
    static void Detach();
    static void Flush();
};

}  // namespace engine
