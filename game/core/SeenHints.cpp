/*
 * Keeps the list of shown hints in a small JSON file. Nothing is cached: Load reads the file at
 * each call, and MarkShown loads the list, appends one name and writes the whole list back.
 */
#include "core/SeenHints.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/SettingsUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace {

// A few names; a file far larger than that is not ours.
constexpr size_t kMaxFileBytes = 64u * 1024u;

}  // namespace

std::filesystem::path SeenHints::FilePath() { return SettingsUtils::PathOf(kFileKey); }

std::vector<std::string> SeenHints::Load() {
    std::vector<std::string> seen;
    const std::filesystem::path path = FilePath();
    if (!engine::Files::Exists(path)) return seen;
    std::string error;
    const std::optional<std::string> text = engine::Files::ReadAllText(path, &error, kMaxFileBytes);
    // With exceptions off, malformed text gives a discarded value instead of throwing. That value
    // is no object, so it ends in the same warning as a missing "seen" key.
    const nlohmann::json parsed = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const auto names = parsed.is_object() ? parsed.find("seen") : parsed.end();
    if (!text || names == parsed.end() || !names->is_array()) {
        engine::Log::Warning(
            text ? path.string() + ": field \"seen\" is not a list of hint names; showing the hints again" : error);
        return seen;
    }
    // Entries that are not strings are skipped singly: ["a",5,"b"] loads as a, b.
    for (const nlohmann::json& name : *names)
        if (name.is_string()) seen.push_back(name.get<std::string>());
    return seen;
}

void SeenHints::MarkShown(std::string_view hint) {
    std::vector<std::string> seen = Load();
    // Returning here avoids both a duplicate name and a needless write.
    if (std::find(seen.begin(), seen.end(), hint) != seen.end()) return;
    seen.emplace_back(hint);
    const std::filesystem::path path = FilePath();
    // The folder must exist before the write; if creating it fails, the write is skipped and that
    // error is logged.
    engine::FileResult saved = engine::Files::CreateDirectory(path.parent_path());
    if (saved) saved = engine::Files::WriteAllText(path, nlohmann::json{{"seen", seen}}.dump());
    if (!saved) engine::Log::Warning("hints: " + saved.error + "; the hints seen are not kept");
}
