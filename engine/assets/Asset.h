#pragma once
#include <string>

#include "engine/assets/LoadContext.h"

namespace engine {

// An authored data object read from a JSON file under assets/ ({"type": "Name", fields...}).
// Loaded once and kept for the whole run; AssetRef fields point at it.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

    // After the fields are read: derive run-time data and report what the fields alone cannot
    // check (through ctx.Fail).
    virtual void OnLoaded(LoadContext& ctx) { (void)ctx; }
    // Before OnLoaded, the document the fields were read from, which the loader drops next: an
    // asset that keeps a part of it whole moves that part out instead of copying it.
    virtual void TakeDocument(json& document) { (void)document; }

private:
    std::string path_;
};

// A field naming another asset by its path under assets/ ("config/gameplay.json").
template <class T>
struct AssetRef {
    T* asset = nullptr;
    T* get() const { return asset; }
    T* operator->() const { return asset; }
    T& operator*() const { return *asset; }
    explicit operator bool() const { return asset != nullptr; }
};

}  // namespace engine
