/*
 * Keeps one table of layer names for the whole process, searched by name or by number; numbers out
 * of range are ignored or give an empty name.
 */
#include "engine/scene/Layers.h"

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& names() {
    static std::array<std::string, Layers::kCount> n = [] {
        std::array<std::string, Layers::kCount> a;
        a[0] = "Default";
        return a;
    }();
    return n;
}
}  // namespace

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) names()[layer] = std::move(name);
}

void Layers::Clear() {
    for (auto& n : names()) n.clear();
    names()[0] = "Default";
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty query would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names()[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? names()[layer] : none;
}

}  // namespace engine
