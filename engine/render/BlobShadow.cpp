/*
 * Keeps the enabled blob shadows in a list owned by the current Runtime, which All() exposes, and
 * registers the component's tunable fields for reflection.
 */
#include "engine/render/BlobShadow.h"

#include "engine/assets/Reflect.h"
#include "engine/render/internal/ComponentList.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

std::vector<BlobShadow*>& registry() { return Runtime::Current().State<std::vector<BlobShadow*>>(); }

}  // namespace

// May follow an earlier OnDisable, so removal has to accept a component that is no longer listed.
BlobShadow::~BlobShadow() { OnDisable(); }

const std::vector<BlobShadow*>& BlobShadow::All() { return registry(); }

void BlobShadow::OnEnable() {
    // The lambda lends the list helper this class's private index.
    ListAdd(registry(), *this, [](BlobShadow* b) -> int& { return b->registryIndex_; });
}

void BlobShadow::OnDisable() {
    ListRemove(registry(), *this, [](BlobShadow* b) -> int& { return b->registryIndex_; });
}

ENGINE_COMPONENT(BlobShadow, engine::Component) {
    t.Field("radius", &BlobShadow::radius);
    t.Field("opacity", &BlobShadow::opacity);
    t.Field("offset", &BlobShadow::offset);
    t.Field("groundLayers", &BlobShadow::groundLayers);
    t.Field("maxDistance", &BlobShadow::maxDistance);
}

}  // namespace engine
