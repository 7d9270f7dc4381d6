#include "engine/assets/Assets.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/assets/TypeRegistry.h"
#include "engine/assets/internal/JsonText.h"
#include "engine/core/Log.h"

#ifndef HORDE_ASSETS_DIR
#define HORDE_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

struct Database {
    std::filesystem::path root = HORDE_ASSETS_DIR;
    std::unordered_map<std::string, std::unique_ptr<Asset>> loaded;
    // Files that did not load, with what was wrong: a broken file that hundreds of references
    // meet (a character template in every level) is read and reported from here, not again.
    std::unordered_map<std::string, LoadContext> failed;
    std::vector<std::string> loading;  // paths being loaded, to refuse cycles
};

Database& db() {
    static Database d;
    return d;
}

// Asset paths are relative and stay inside the folder: no "..", no absolute paths.
bool IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    const std::filesystem::path p(path);
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// No shipped asset comes near these; past them a file is refused before the loaders walk it
// (they recurse along the nesting, and a file of hundreds of megabytes is not an asset).
constexpr size_t kMaxJsonBytes = 16u << 20;
constexpr int kMaxJsonDepth = 128;

// "line L, column C" of the parser's error offset in text. The line breaks are found by memchr:
// a byte-by-byte count costs a traced comparison a byte under the fuzzer.
std::string JsonErrorPlace(std::string_view text, size_t offset) {
    const size_t index = std::min(offset > 0 ? offset - 1 : 0, text.size());
    const char* const begin = text.data();
    const char* const end = begin + index;
    size_t line = 1;
    const char* lineStart = begin;
    for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))); ++p) {
        ++line;
        lineStart = p + 1;
    }
    const size_t column = static_cast<size_t>(end - lineStart) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Remembers why a file did not load and passes that on to the caller.
Asset* Refuse(const std::string& key, const LoadContext& own, LoadContext& ctx) {
    ctx.Adopt(own);
    db().failed.insert_or_assign(key, own);
    return nullptr;
}

}  // namespace

void Assets::SetRoot(std::filesystem::path root) { db().root = std::move(root); }
const std::filesystem::path& Assets::Root() { return db().root; }
std::filesystem::path Assets::Resolve(std::string_view path) { return db().root / std::filesystem::path(path); }

bool Assets::ReadText(std::string_view path, std::string& out) {
    if (!IsSafeRelative(path)) return false;
    std::ifstream in(Resolve(path), std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool Assets::ReadJson(std::string_view path, json& out, LoadContext& ctx) {
    std::string text;
    if (!ReadText(path, text)) {
        ctx.Fail("a readable file inside the asset folder");
        return false;
    }
    return ParseJson(text, out, ctx);
}

bool Assets::ParseJson(std::string_view text, json& out, LoadContext& ctx) {
    if (text.size() > kMaxJsonBytes) {
        ctx.Fail("a file of at most " + std::to_string(kMaxJsonBytes >> 20) + " MB (it has " +
                 std::to_string(text.size()) + " bytes)");
        return false;
    }
    // Text nested too deep is refused as such even where it also breaks as JSON.
    const JsonTextParse parse = ParseJsonText(text, out, kMaxJsonDepth);
    if (parse.tooDeep) {
        ctx.Fail("JSON nested at most " + std::to_string(kMaxJsonDepth) + " levels deep");
        return false;
    }
    if (!parse.parsed) {
        ctx.Fail("valid JSON (it breaks at " + JsonErrorPlace(text, parse.errorOffset) + ")");
        return false;
    }
    return true;
}

Asset* Assets::Load(std::string_view path, LoadContext& ctx) {
    const std::string key(path);
    if (auto it = db().loaded.find(key); it != db().loaded.end()) return it->second.get();
    if (auto it = db().failed.find(key); it != db().failed.end()) {
        ctx.Adopt(it->second);
        return nullptr;
    }
    return LoadFrom(key, nullptr, ctx);
}

Asset* Assets::LoadText(std::string_view path, std::string_view text, LoadContext& ctx) {
    const std::string key(path);
    db().loaded.erase(key);
    db().failed.erase(key);
    return LoadFrom(key, &text, ctx);
}

Asset* Assets::LoadFrom(const std::string& key, const std::string_view* text, LoadContext& ctx) {
    Database& d = db();
    if (std::find(d.loading.begin(), d.loading.end(), key) != d.loading.end()) {
        ctx.Fail("no cycle of assets through " + key);
        return nullptr;
    }
    LoadContext own{key};
    if (text) own.objectLimit = ctx.objectLimit;  // the files it names load under their own bounds
    json doc;
    if (!(text ? ParseJson(*text, doc, own) : ReadJson(key, doc, own))) {
        return Refuse(key, own, ctx);
    }
    const TypeInfo* type = nullptr;
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) {
        own.Fail("type", "the asset's type name");
    } else if (type = TypeRegistry::Find(doc["type"].get<std::string>()); !type || !type->makeAsset) {
        own.Fail("type", "a registered asset type (\"" + doc["type"].get<std::string>() + "\" is not one)");
        type = nullptr;
    }
    if (!type) {
        return Refuse(key, own, ctx);
    }
    d.loading.push_back(key);
    std::unique_ptr<Asset> asset = type->makeAsset();
    asset->SetPath(key);
    TypeRegistry::ReadFields(*type, asset.get(), doc, own, {"type"});
    if (own.ok()) {
        asset->TakeDocument(doc);
        asset->OnLoaded(own);
    }
    d.loading.pop_back();
    if (!own.ok()) {
        return Refuse(key, own, ctx);
    }
    ctx.Adopt(own);  // its warnings
    Asset* result = asset.get();
    d.loaded[key] = std::move(asset);
    return result;
}

void Assets::LogErrors(const LoadContext& ctx) {
    for (const std::string& e : ctx.errors()) Log::Error(e);
}

void Assets::Put(std::string path, std::unique_ptr<Asset> asset) {
    asset->SetPath(path);
    db().failed.erase(path);
    db().loaded[std::move(path)] = std::move(asset);
}

std::vector<std::string> Assets::ValidateAll(std::vector<std::string>* warnings) {
    std::vector<std::string> messages;
    std::vector<std::string> paths;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(Root(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json")
            paths.push_back(std::filesystem::relative(it->path(), Root()).generic_string());
    if (ec) messages.push_back(Root().string() + ": expected a readable asset folder");
    std::sort(paths.begin(), paths.end());
    for (const std::string& p : paths) {
        LoadContext ctx{p};
        Load(p, ctx);
        // A broken file is met again through every asset that refers to it: report it once.
        for (const std::string& e : ctx.errors())
            if (std::find(messages.begin(), messages.end(), e) == messages.end()) messages.push_back(e);
        if (warnings)
            for (const std::string& w : ctx.warnings())
                if (std::find(warnings->begin(), warnings->end(), w) == warnings->end()) warnings->push_back(w);
    }
    return messages;
}

void Assets::Clear() {
    db().loaded.clear();
    db().failed.clear();
}

void Assets::Forget(std::string_view path) {
    db().loaded.erase(std::string(path));
    db().failed.erase(std::string(path));
}

}  // namespace engine
