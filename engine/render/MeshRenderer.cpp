#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/assets/Reflect.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/RenderGroup.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct Registry {
    std::vector<MeshRenderer*> renderers;
    std::vector<Ref<RenderGroup>> groups;
};

Registry& registry() { return Runtime::Current().State<Registry>(); }

RenderGroup* GroupAbove(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (RenderGroup* g = o->GetComponent<RenderGroup>()) return g;
    return nullptr;
}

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

const std::vector<MeshRenderer*>& MeshRenderer::All() { return registry().renderers; }
const std::vector<Ref<RenderGroup>>& MeshRenderer::GroupsOfAll() { return registry().groups; }

// Both lists move together: removal fills the gap with the last entry of each.
void MeshRenderer::OnEnable() {
    if (registryIndex_ >= 0) return;
    Registry& r = registry();
    registryIndex_ = static_cast<int>(r.renderers.size());
    r.renderers.push_back(this);
    r.groups.emplace_back(GroupAbove(object()));
}

void MeshRenderer::OnDisable() {
    if (registryIndex_ < 0) return;
    Registry& r = registry();
    const auto slot = static_cast<size_t>(registryIndex_);
    r.renderers[slot] = r.renderers.back();
    r.groups[slot] = r.groups.back();
    r.renderers[slot]->registryIndex_ = registryIndex_;
    r.renderers.pop_back();
    r.groups.pop_back();
    registryIndex_ = -1;
}

ENGINE_ENUM(PrimitiveMesh, "Box", "Cylinder", "Sphere", "Capsule", "Quad", "Cone");

ENGINE_COMPONENT(MeshRenderer, engine::Component) {
    t.Field("mesh", &MeshRenderer::mesh);
    t.Field("material", &MeshRenderer::sharedMaterial);
    t.Field("color", &MeshRenderer::color);
    t.Field("castShadow", &MeshRenderer::castShadow);
}

}  // namespace engine
