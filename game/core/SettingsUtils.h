#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/UserData.h"
#include "engine/storage/Files.h"

namespace engine {
class AudioSource;
}

// File and stored-settings helpers of the player record.
class SettingsUtils {
public:
    // The save folder, appended to the private storage folder's path.
    static constexpr const char* storageFolder = "/data";

    // <private storage folder>/data/<dataKey>.json
    static std::filesystem::path PathOf(std::string_view dataKey);

    // Writes the record atomically, creating the save folder first when it is missing.
    static engine::FileResult Save(std::string_view dataKey, const UserData& data);
    // The stored record, or nothing when there is no file. A file that cannot be read as a
    // record is kept aside as <file>.corrupt-<n> (one log line) and reads as nothing, so the
    // caller's fresh record never overwrites a player's progress.
    static std::optional<UserData> Load(std::string_view dataKey);

    static void SaveToPref(std::string_view key, std::string_view value);
    static void SaveToPref(std::string_view key, int value);
    static std::string GetStringFromPrefs(std::string_view key);  // "" when absent
    static int GetIntFromPrefs(std::string_view key);             // 0 when absent

    // Inverts the source's mute flag; returns the new flag.
    static bool ToggleSound(engine::AudioSource& audioSource);
    static void EnableSound(engine::AudioSource& audioSource, bool enable);
};
