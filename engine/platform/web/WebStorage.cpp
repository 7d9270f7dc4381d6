/*
 * Hooks the engine's file-written callback so that a write under the persistent data folder calls
 * the page's flush function, if the page defines one.
 */
#include "engine/platform/web/WebStorage.h"

#include <algorithm>
#include <string>

#include <emscripten.h>

#include "engine/storage/Storage.h"

namespace engine {
namespace {

bool IsUnder(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::string& f = file.native();
    const std::string& root = folder.native();
    // The separator check rejects sibling folders: with root /a/b, the file /a/bc/x has c at index
    // 4, not a slash.
    return f.size() > root.size() && std::equal(root.begin(), root.end(), f.begin()) && f[root.size()] == '/';
}

}  // namespace

void WebStorage::Attach() {
    Storage::onWritten = [](const std::filesystem::path& path) {
        if (IsUnder(path, Storage::PersistentDataPath())) Flush();
    };
}

void WebStorage::Detach() { Storage::onWritten = nullptr; }

void WebStorage::Flush() {
    // clang-format off
    EM_ASM({
        if (Module.hordeFlushStorage) Module.hordeFlushStorage();
    });
    // clang-format on
}

}  // namespace engine
