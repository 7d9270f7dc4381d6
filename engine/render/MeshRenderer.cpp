/*
 * Keeps the enabled renderers in a list held by the current runtime, and gives a renderer its own
 * material when asked. Once material() has made the instance, that is what gets drawn, so a later
 * change to sharedMaterial no longer shows.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Reflect.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/internal/GroupedList.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

GroupedList<MeshRenderer>& registry() { return Runtime::Current().State<GroupedList<MeshRenderer>>(); }

}  // namespace

MeshRenderer::MeshRenderer() = default;

// The registry holds raw pointers, so a renderer must leave it before its memory goes.
MeshRenderer::~MeshRenderer() { OnDisable(); }

// Even a call that only reads creates the instance; drawnMaterial() looks without copying.
Material& MeshRenderer::material() {
    if (!instance_) {
        instance_ = sharedMaterial ? std::make_unique<Material>(*sharedMaterial) : std::make_unique<Material>();
        instance_->SetPath(sharedMaterial ? sharedMaterial->path() + " (instance)" : "(instance)");
    }
    return *instance_;
}

Bounds MeshRenderer::bounds() const { return PrimitiveBounds(mesh, object().localToWorld()); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return registry().items; }
const std::vector<Ref<RenderGroup>>& MeshRenderer::GroupsOfAll() { return registry().groups; }

void MeshRenderer::OnEnable() {
    registry().Add(*this, [](MeshRenderer* r) -> int& { return r->registryIndex_; });
}

void MeshRenderer::OnDisable() {
    registry().Remove(*this, [](MeshRenderer* r) -> int& { return r->registryIndex_; });
}

ENGINE_ENUM(PrimitiveMesh, "Box", "Cylinder", "Sphere", "Capsule", "Quad", "Cone");

ENGINE_COMPONENT(MeshRenderer, engine::Component) {
    t.Field("mesh", &MeshRenderer::mesh);
    // Loading fills the shared reference and makes no instance.
    t.Field("material", &MeshRenderer::sharedMaterial);
    t.Field("color", &MeshRenderer::color);
    t.Field("castShadow", &MeshRenderer::castShadow);
}

}  // namespace engine
