#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"

namespace engine {

// How a material is drawn:
//   Lit    directional light + ambient + fog
//   Unlit  its colour + fog
//   Sky    a vertical gradient from "_BottomColor" to "_TopColor" (used as the scene's sky)
//   Flow   lit, with stripes of "_FlowColor" along the mesh's length (local y), "_Tiling"
//          stripes per unit, scrolled by "_Panner"
enum class Shader : uint8_t { Lit, Unlit, Sky, Flow, Count };

// A material asset: {"type": "Material", "shader": "Lit", "color": "#RRGGBB",
// "floats": {"_Panner": 0}, "colors": {"_FlowColor": [1, 1, 1, 1]}}. Renderers share the asset
// until one asks for its own instance (MeshRenderer::material()). "_Color" names the main colour.
class Material : public Asset {
public:
    Shader shader = Shader::Lit;
    Color color = Color::White();

    // Property names are interned once; the id is stable for the run.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);
    static int ColorID();  // "_Color"

    float GetFloat(int id) const;  // 0 when absent
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    Color GetColor(int id) const;  // white when absent
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    void SetColor(int id, const Color& value);
    void SetColor(std::string_view name, const Color& value) { SetColor(PropertyToID(name), value); }
    bool HasFloat(std::string_view name) const;
    bool HasColor(std::string_view name) const;

    struct FloatProperty {
        int id;
        float value;
    };
    struct ColorProperty {
        int id;
        Color value;
    };
    const std::vector<FloatProperty>& floats() const { return floats_; }
    const std::vector<ColorProperty>& colors() const { return colors_; }

private:
    std::vector<FloatProperty> floats_;
    std::vector<ColorProperty> colors_;
};

}  // namespace engine
