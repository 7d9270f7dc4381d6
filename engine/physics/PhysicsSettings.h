#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/Asset.h"

namespace engine {

// The layer names (in layer order, from 0) and the layer pairs that collide. Loading it defines
// the layers, which are the same for every runtime; applying it sets the current runtime's
// collision matrix, where every pair not listed is ignored.
//   {"type": "PhysicsSettings", "layers": ["Default", "Character", ...],
//    "collide": [["Character", "Default"], ...], "gravity": [0, -9.81, 0]}
class PhysicsSettings : public Asset {
public:
    std::vector<std::string> layers;
    std::vector<std::vector<std::string>> collide;
    glm::vec3 gravity{0.f, -9.81f, 0.f};

    void OnLoaded(LoadContext& ctx) override;
    // Defines the layers, the current runtime's matrix and gravity.
    void Apply() const;
    // Defines the layers alone.
    void DefineLayers() const;

    static constexpr const char* kDefaultPath = "config/physics.json";
    // assets/config/physics.json, loaded once (which defines the layers); null (and logged) when
    // it fails.
    static const PhysicsSettings* Default();
    // Default(), applied.
    static const PhysicsSettings* LoadDefault();
};

}  // namespace engine
