#include "core/SettingsUtils.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"

namespace {

// A record is a few hundred bytes; a file thousands of times larger is not one of ours.
constexpr size_t kMaxRecordBytes = 1u << 20;

// Moves an unreadable save out of the way under the first free "<file>.corrupt-<n>".
void KeepAside(const std::filesystem::path& file, const std::string& why) {
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (engine::Files::Exists(aside)) continue;
        const engine::FileResult moved = engine::Files::MoveAside(file, aside);
        if (moved)
            engine::Log::Warning(file.string() + ": " + why + "; kept as " + aside.filename().string() +
                                 ", starting from a new record");
        else
            engine::Log::Error(file.string() + ": " + why + "; could not be kept aside: " + moved.error);
        return;
    }
    engine::Log::Error(file.string() + ": " + why + "; too many corrupt copies to keep another");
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

std::optional<UserData> SettingsUtils::Load(std::string_view dataKey) {
    const std::filesystem::path file = PathOf(dataKey);
    if (!engine::Files::Exists(file)) return std::nullopt;
    std::string error;
    const std::optional<std::string> text = engine::Files::ReadAllText(file, &error, kMaxRecordBytes);
    if (!text) {
        KeepAside(file, "cannot be read (" + error + ")");
        return std::nullopt;
    }
    std::vector<std::string> warnings;
    std::optional<UserData> data = UserData::FromJson(*text, warnings);
    if (!data) {
        KeepAside(file, "is not a valid JSON object");
        return std::nullopt;
    }
    for (const std::string& warning : warnings) engine::Log::Warning(file.string() + ": " + warning);
    return data;
}

void SettingsUtils::SaveToPref(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(key, value);
}
void SettingsUtils::SaveToPref(std::string_view key, int value) { engine::PlayerPrefs::SetInt(key, value); }
std::string SettingsUtils::GetStringFromPrefs(std::string_view key) { return engine::PlayerPrefs::GetString(key); }
int SettingsUtils::GetIntFromPrefs(std::string_view key) { return engine::PlayerPrefs::GetInt(key); }

bool SettingsUtils::ToggleSound(engine::AudioSource& audioSource) {
    audioSource.mute = !audioSource.mute;
    return audioSource.mute;
}

void SettingsUtils::EnableSound(engine::AudioSource& audioSource, bool enable) { audioSource.mute = !enable; }
