#include "core/SettingsUtils.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StoredSettings.h"

namespace {

// A record is a few hundred bytes; a file thousands of times larger is not one of ours.
constexpr size_t kMaxRecordBytes = 1u << 20;

// The first free "<file>.corrupt-<n>", or nothing when thousands are taken already.
std::optional<std::filesystem::path> FreeAsideName(const std::filesystem::path& file) {
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (!engine::Files::Exists(aside)) return aside;
    }
    return std::nullopt;
}

// Moves a save that is not a record out of the way, so the caller's fresh record never
// overwrites it.
void MoveAside(const std::filesystem::path& file, const std::string& why) {
    const std::optional<std::filesystem::path> aside = FreeAsideName(file);
    const engine::FileResult moved =
        aside ? engine::Files::MoveAside(file, *aside) : engine::FileResult{false, "too many corrupt copies"};
    if (moved)
        engine::Log::Warning(file.string() + ": " + why + "; kept as " + aside->filename().string() +
                             ", starting from a new record");
    else engine::Log::Error(file.string() + ": " + why + "; could not be kept aside: " + moved.error);
}

// Keeps a copy of a save whose values the load is about to change; false when none could be kept.
bool CopyAside(const std::filesystem::path& file, const std::string& text, size_t changed) {
    const std::optional<std::filesystem::path> aside = FreeAsideName(file);
    const engine::FileResult copied =
        aside ? engine::Files::WriteNewFile(*aside, text) : engine::FileResult{false, "too many corrupt copies"};
    if (copied)
        engine::Log::Warning(file.string() + ": " + std::to_string(changed) +
                             " value(s) read as their defaults; the file as it was is kept as " +
                             aside->filename().string());
    else engine::Log::Error(file.string() + ": the file as it was could not be kept aside: " + copied.error);
    return copied.ok;
}

}  // namespace

std::filesystem::path SettingsUtils::PathOf(std::string_view dataKey) {
    std::filesystem::path folder = engine::Storage::PersistentDataPath().string() + storageFolder;
    return folder / (std::string(dataKey) + ".json");
}

engine::FileResult SettingsUtils::Save(std::string_view dataKey, const UserData& data) {
    const std::filesystem::path file = PathOf(dataKey);
    if (engine::FileResult made = engine::Files::CreateDirectory(file.parent_path()); !made) return made;
    return engine::Files::WriteAllText(file, data.ToJson());
}

SettingsUtils::StoredRecord SettingsUtils::Read(std::string_view dataKey) {
    const std::filesystem::path file = PathOf(dataKey);
    if (!engine::Files::Exists(file)) return {};
    const engine::FileText text = engine::Files::Read(file, kMaxRecordBytes);
    if (text.status == engine::FileText::Status::Unreadable) return {std::nullopt, text.error};
    if (!text) {
        MoveAside(file, "cannot be read (" + text.error + ")");
        return {};
    }
    std::vector<std::string> warnings;
    std::optional<UserData> data = UserData::FromJson(text.text, warnings);
    if (!data) {
        MoveAside(file, "is not a valid JSON object");
        return {};
    }
    for (const std::string& warning : warnings) engine::Log::Warning(file.string() + ": " + warning);
    // The load rewrites the file with the changed values: never before the original is safe.
    if (!warnings.empty() && !CopyAside(file, text.text, warnings.size()))
        return {std::nullopt, file.string() + ": the file as it was could not be kept aside"};
    return {std::move(data), ""};
}

std::optional<UserData> SettingsUtils::Load(std::string_view dataKey) { return Read(dataKey).record; }

void SettingsUtils::SaveToPref(std::string_view key, std::string_view value) {
    engine::StoredSettings::SetString(key, value);
}
void SettingsUtils::SaveToPref(std::string_view key, int value) { engine::StoredSettings::SetInt(key, value); }
std::string SettingsUtils::GetStringFromPrefs(std::string_view key) { return engine::StoredSettings::GetString(key); }
int SettingsUtils::GetIntFromPrefs(std::string_view key) { return engine::StoredSettings::GetInt(key); }

bool SettingsUtils::ToggleSound(engine::AudioSource& audioSource) {
    audioSource.mute = !audioSource.mute;
    return audioSource.mute;
}

void SettingsUtils::EnableSound(engine::AudioSource& audioSource, bool enable) { audioSource.mute = !enable; }
