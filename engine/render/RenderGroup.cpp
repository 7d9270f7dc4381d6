/*
 * Keeps the enabled groups in a list that belongs to the current Runtime, each group holding its
 * slot in registryIndex_. The destructor goes through OnDisable too, so a destroyed group leaves
 * no dangling pointer for the render queue, which walks this list when it culls.
 */
#include "engine/render/RenderGroup.h"

#include "engine/assets/Reflect.h"
#include "engine/render/internal/ComponentList.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

std::vector<RenderGroup*>& registry() { return Runtime::Current().State<std::vector<RenderGroup*>>(); }

}  // namespace

RenderGroup::~RenderGroup() { OnDisable(); }

const std::vector<RenderGroup*>& RenderGroup::All() { return registry(); }

void RenderGroup::OnEnable() {
    ListAdd(registry(), *this, [](RenderGroup* g) -> int& { return g->registryIndex_; });
}

void RenderGroup::OnDisable() {
    outsideView_ = false;  // its renderers are tested one by one again
    ListRemove(registry(), *this, [](RenderGroup* g) -> int& { return g->registryIndex_; });
}

ENGINE_COMPONENT(RenderGroup, engine::Component) {
    t.Field("center", &RenderGroup::center);
    t.Field("radius", &RenderGroup::radius);
}

}  // namespace engine
