#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 named layers of scene objects. Names come from the physics configuration; templates and
// code look layers up by name.
class Layers {
public:
    static constexpr int kCount = 32;
    static void Define(int layer, std::string name);
    static void Clear();
    static int NameToLayer(std::string_view name);  // -1 when no layer has that name
    static const std::string& LayerToName(int layer);
    static uint32_t Mask(std::string_view name) {
        const int l = NameToLayer(name);
        return l < 0 ? 0u : (1u << l);
    }
};

}  // namespace engine
