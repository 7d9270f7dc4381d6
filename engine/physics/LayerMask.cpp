/*
 * Builds 32-bit layer masks, bit n standing for layer n, from names given in code or from JSON.
 * GetMask skips names that no layer has, while Read reports them to the load context and leaves
 * its output untouched on failure.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

// Layer names come from the physics settings; a mask read before anything loaded them loads
// them first.
int LayerNamed(const std::string& name) {
    int layer = Layers::NameToLayer(name);
    static bool triedSettings = false;
    // The static flag limits this to one attempt, so later unknown names fail on the lookup alone.
    if (layer < 0 && !triedSettings) {
        triedSettings = true;
        PhysicsSettings::Default();
        layer = Layers::NameToLayer(name);
    }
    return layer;
}

}  // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t bits = 0;
    for (std::string_view name : names) {
        const int layer = Layers::NameToLayer(name);
        if (layer >= 0) bits |= 1u << layer;
    }
    return LayerMask(bits);
}

void FieldReader<LayerMask>::Read(const json& v, LayerMask& out, LoadContext& ctx) {
    // Negative numbers, fractions and values above 0xFFFFFFFF match no branch and end at the last
    // Fail.
    if (v.is_number_unsigned() || (v.is_number_integer() && v.get<int64_t>() >= 0)) {
        const uint64_t bits = v.get<uint64_t>();
        if (bits <= 0xFFFFFFFFull) {
            out = LayerMask(static_cast<uint32_t>(bits));
            return;
        }
    }
    if (v.is_string() || v.is_array()) {
        uint32_t bits = 0;
        // A lone name becomes a one-item list to share the loop; an empty list gives mask 0.
        const json names = v.is_string() ? json::array({v}) : v;
        for (size_t i = 0; i < names.size(); ++i) {
            const int layer = names[i].is_string() ? LayerNamed(names[i].get<std::string>()) : -1;
            if (layer < 0) {
                if (v.is_array()) {
                    LoadContext::Scope scope(ctx, i);
                    ctx.Fail("a layer name defined in config/physics.json");
                } else {
                    ctx.Fail("a layer name defined in config/physics.json");
                }
                return;
            }
            // Layers 0 and 3 give 1 | 8 = 9.
            bits |= 1u << layer;
        }
        out = LayerMask(bits);
        return;
    }
    ctx.Fail("a layer name, a list of layer names or a bit mask");
}

}  // namespace engine
