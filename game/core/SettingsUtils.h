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
    // What the load found: a record; nothing (no file, or one set aside); or a file that must
    // stay as it is (untouchable names why), which no save may replace this session.
    struct StoredRecord {
        std::optional<UserData> record;
        std::string untouchable;
    };
    // The stored record, or nothing when there is no file. A file that is not a record is moved
    // aside as <file>.corrupt-<n> (one log line) and reads as nothing, so the caller's fresh
    // record never overwrites a player's progress. A record with values that could not be read
    // (they keep their defaults, each with a warning naming its key) is first copied aside the
    // same way. A file the game may not read is left where it is: untouchable.
    static StoredRecord Read(std::string_view dataKey);
    // The record of Read, or nothing.
    static std::optional<UserData> Load(std::string_view dataKey);

    static void SaveToPref(std::string_view key, std::string_view value);
    static void SaveToPref(std::string_view key, int value);
    static std::string GetStringFromPrefs(std::string_view key);  // "" when absent
    static int GetIntFromPrefs(std::string_view key);             // 0 when absent

    // Inverts the source's mute flag; returns the new flag.
    static bool ToggleSound(engine::AudioSource& audioSource);
    static void EnableSound(engine::AudioSource& audioSource, bool enable);
};
