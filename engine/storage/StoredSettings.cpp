/*
 * Keeps a JSON object in memory as the working copy of the settings file and serves typed reads
 * and writes from it. Reads and writes alike go through Values, which loads the file when the
 * storage folder is new to the store. Changes alter the object first and then write the whole of
 * it out through Save.
 */
#include "engine/storage/StoredSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"

namespace engine {
namespace {

using json = nlohmann::json;

struct Store {
    json values = json::object();
    std::filesystem::path loadedFrom;  // empty: not read yet
};

Store& store() { return Runtime::Current().State<Store>(); }

std::filesystem::path FilePath() { return Storage::PersistentDataPath() / "settings.json"; }

// The values of the current folder's file, read once per folder.
json& Values() {
    Store& s = store();
    const std::filesystem::path path = FilePath();
    // Comparing paths instead of a loaded flag makes a change of storage folder trigger a fresh
    // read.
    if (s.loadedFrom == path) return s.values;
    // Set before the read, so a missing or broken file is tried, and warned about, once and not on
    // every lookup.
    s.loadedFrom = path;
    s.values = json::object();
    if (!Files::Exists(path)) return s.values;
    std::string error;
    const std::optional<std::string> text = Files::ReadAllText(path, &error);
    // With exceptions off, a syntax error yields a discarded value, which fails the is_object test
    // below just as an array or a number does.
    json parsed = text ? json::parse(*text, nullptr, false) : json();
    if (parsed.is_object()) s.values = std::move(parsed);
    else Log::Warning(text ? path.string() + ": stored settings are not a JSON object; starting empty" : error);
    return s.values;
}

// The pointer leads into the store itself, so use it before anything changes or reloads the
// values.
const json* Find(std::string_view key) {
    const json& values = Values();
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Set(std::string_view key, json value) {
    Values()[std::string(key)] = std::move(value);
    StoredSettings::Save();
}

}  // namespace

// A stored 2.5 is not an integer and gives the fallback; GetFloat is wider and reads a stored 3 as
// 3.0.
int StoredSettings::GetInt(std::string_view key, int fallback) {
    const json* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
    const json* v = Find(key);
    return v && v->is_number() ? v->get<float>() : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    const json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) { Set(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value) { Set(key, value); }
void StoredSettings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool StoredSettings::HasKey(std::string_view key) { return Find(key) != nullptr; }

void StoredSettings::DeleteKey(std::string_view key) {
    json& values = Values();
    const auto it = values.find(key);
    // An absent key leaves the file unwritten.
    if (it == values.end()) return;
    values.erase(it);
    Save();
}

void StoredSettings::DeleteAll() {
    Values() = json::object();
    Save();
}

bool StoredSettings::Save() {
    // Values comes first so that, after a folder change, the text holds the new folder's settings
    // and not the old ones.
    const std::string text = Values().dump();
    FileResult result = Files::CreateDirectory(Storage::PersistentDataPath());
    if (result) result = Files::WriteAllText(FilePath(), text);
    if (!result) Log::Warning("stored settings not saved: " + result.error);
    return result.ok;
}

}  // namespace engine
