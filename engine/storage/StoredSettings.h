#pragma once
#include <string>
#include <string_view>

namespace engine {

// Stored settings: a small key-value store kept as "settings.json" in the private storage
// folder, one store per runtime. Read on first use (and again after the folder changes); every
// change is written at once, atomically. A missing or unreadable file reads as empty.
class StoredSettings {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store now (each Set already does).
    static bool Save();
};

}  // namespace engine
