#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/internal/Affine.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class RenderGroup;

// One primitive drawn at a fixed local transform under its bone: what a child object holding
// only a mesh renderer drew, without the object. Authored as
//   {"mesh", "material", "color", "castShadow", "tinted", "position", "rotation", "scale"}
// with the pose read as a child object's (rotation in Euler degrees, scale a number or [x, y, z]).
// A tinted part draws its render group's tint in place of its material's colour once the group
// has one (RenderGroup::SetTint): what a renderer drew with an instance of its material whose
// colour a tween had set.
struct MeshPart {
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    bool castShadow = false;      // a blob shadow under the part's bounds
    bool tinted = false;          // its group's tint, once set, in place of its material's colour
    AssetRef<Material> material;  // shared; none draws a white Lit surface
    Color color = Color::White();
    LocalAxes local;

    glm::mat4 ModelUnder(const glm::mat4& bone) const { return ComposeUnder(bone, local); }
    // The same part to the bit: equal parts draw equal instances.
    bool SameAs(const MeshPart& other) const;
};

// Draws the small fixed set of parts that hang off a bone. A body's plain parts (eyes, rags,
// feet) are nearly half its scene objects when each is an object of its own, with a renderer,
// handles, a registry entry and a world transform to keep; here they are one array per bone,
// placed at draw time only while their group is in view. Drawn, culled and batched as mesh renderers are: a
// disabled component or an inactive bone draws nothing, and the parts belong to the nearest
// render group on or above the bone. The parts are read-only: every bone authored with the
// same list (the same bone of every zombie of a horde) shares one copy, kept by the runtime.
class MeshParts : public Component {
public:
    ~MeshParts() override;

    std::span<const MeshPart> parts() const { return {parts_, count_}; }
    // Shares the runtime's copy of an equal list, making one if there is none.
    void SetParts(std::span<const MeshPart> parts);

    // Every enabled set of parts on an active object, in no particular order, and beside it the
    // group it was enabled under (GroupsOfAll()[i] is All()[i]'s).
    static const std::vector<MeshParts*>& All();
    static const std::vector<Ref<RenderGroup>>& GroupsOfAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const MeshPart* parts_ = nullptr;
    uint32_t count_ = 0;
    int registryIndex_ = -1;
};

}  // namespace engine
