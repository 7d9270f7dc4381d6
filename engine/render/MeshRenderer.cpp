#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/assets/Reflect.h"
#include "engine/render/ComponentList.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

std::vector<MeshRenderer*>& registry() { return Runtime::Current().State<std::vector<MeshRenderer*>>(); }

}  // namespace

MeshRenderer::MeshRenderer() = default;

MeshRenderer::~MeshRenderer() { OnDisable(); }

Material& MeshRenderer::material() {
    if (!instance_) {
        instance_ = sharedMaterial ? std::make_unique<Material>(*sharedMaterial) : std::make_unique<Material>();
        instance_->SetPath(sharedMaterial ? sharedMaterial->path() + " (instance)" : "(instance)");
    }
    return *instance_;
}

Bounds MeshRenderer::bounds() const {
    const glm::mat4& m = object().localToWorld();
    const glm::vec3 half = PrimitiveHalfExtents(mesh);
    // The world box of a transformed box: each axis' extent sums the absolute matrix terms.
    glm::vec3 extent{0.f};
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < 3; ++i) extent[axis] += std::abs(m[i][axis]) * half[i];
    return {glm::vec3(m[3]), extent};
}

const std::vector<MeshRenderer*>& MeshRenderer::All() { return registry(); }

void MeshRenderer::OnEnable() {
    ListAdd(registry(), *this, [](MeshRenderer* r) -> int& { return r->registryIndex_; });
}

void MeshRenderer::OnDisable() {
    ListRemove(registry(), *this, [](MeshRenderer* r) -> int& { return r->registryIndex_; });
}

ENGINE_ENUM(PrimitiveMesh, "Box", "Cylinder", "Sphere", "Capsule", "Quad", "Cone");

ENGINE_COMPONENT(MeshRenderer, engine::Component) {
    t.Field("mesh", &MeshRenderer::mesh);
    t.Field("material", &MeshRenderer::sharedMaterial);
    t.Field("color", &MeshRenderer::color);
    t.Field("castShadow", &MeshRenderer::castShadow);
}

}  // namespace engine
