#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// Draws a primitive with a material at its object's transform. The drawn colour is the
// material's colour times `color`. Renderers of the same mesh and shader are drawn together in
// one instanced call whatever their materials' values.
class RenderGroup;

class MeshRenderer : public Component {
public:
    // The two one-byte fields first: they fill the end of Component's last word, and a body
    // holds a few dozen renderers.
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    bool castShadow = false;            // a blob shadow under the renderer's bounds
    AssetRef<Material> sharedMaterial;  // authored as "material"; none draws a white Lit surface
    Color color = Color::White();

    MeshRenderer();
    ~MeshRenderer() override;

    // This renderer's own copy of its material, made on first use; changing it changes this
    // renderer only.
    Material& material();
    bool hasMaterialInstance() const { return instance_ != nullptr; }
    // The material that is drawn: the instance if there is one, else the shared one (may be null).
    const Material* drawnMaterial() const { return instance_ ? instance_.get() : sharedMaterial.get(); }

    // World-space box around the mesh.
    Bounds bounds() const;

    // Every enabled renderer on an active object, in no particular order, and beside it the
    // group it was enabled under (GroupsOfAll()[i] is All()[i]'s), kept apart so that culling
    // a group's renderers reads no renderer.
    static const std::vector<MeshRenderer*>& All();
    static const std::vector<Ref<RenderGroup>>& GroupsOfAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Material> instance_;
    int registryIndex_ = -1;
};

}  // namespace engine
