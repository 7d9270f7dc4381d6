#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/assets/Reflect.h"

namespace engine {

// A set of layers, one bit per layer. Authored as a layer name, a list of names or a number.
struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}
    constexpr operator uint32_t() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    // The mask of the named layers; names that no layer has are left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

template <>
struct FieldReader<LayerMask> {
    static void Read(const json& v, LayerMask& out, LoadContext& ctx);
};

}  // namespace engine
