#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/LoadContext.h"

namespace engine {

// The asset folder and the assets loaded from it, each once, by path relative to the folder.
class Assets {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path Resolve(std::string_view path);

    // The whole file; false when it cannot be read. Paths stay inside the asset folder.
    static bool ReadText(std::string_view path, std::string& out);
    static bool ReadJson(std::string_view path, json& out, LoadContext& ctx);
    // The same checks on text already in memory (size, nesting, syntax).
    static bool ParseJson(std::string_view text, json& out, LoadContext& ctx);

    // The asset at path, loaded on first use; errors go to ctx (with the file and pointer) and
    // the result is null.
    static Asset* Load(std::string_view path, LoadContext& ctx);
    template <class T>
    static T* Load(std::string_view path, LoadContext& ctx) {
        Asset* a = Load(path, ctx);
        if (!a) return nullptr;
        T* t = dynamic_cast<T*>(a);
        if (!t) ctx.Fail(std::string("the asset ") + std::string(path) + " to be of the field's type");
        return t;
    }
    // The same, logging any error; for code paths that hold no context.
    template <class T>
    static T* Get(std::string_view path) {
        LoadContext ctx{std::string(path)};
        T* t = Load<T>(path, ctx);
        LogErrors(ctx);
        return ctx.ok() ? t : nullptr;
    }
    static void LogErrors(const LoadContext& ctx);
    // Loads text from memory as the asset at path (replacing one loaded there before), with
    // the assets it refers to from the folder; tools and fuzzing feed it without files. The
    // text is held to ctx.objectLimit, the files it refers to to their usual bound.
    static Asset* LoadText(std::string_view path, std::string_view text, LoadContext& ctx);

    // Adds an asset made in code under a path (tests, generated data).
    static void Put(std::string path, std::unique_ptr<Asset> asset);
    // Loads every JSON file under the folder; the messages of all errors (and, when asked, of
    // all warnings).
    static std::vector<std::string> ValidateAll(std::vector<std::string>* warnings = nullptr);
    static void Clear();
    static void Forget(std::string_view path);  // drops one loaded asset, or the memory of its failure

private:
    static Asset* LoadFrom(const std::string& key, const std::string_view* text, LoadContext& ctx);
};

}  // namespace engine
