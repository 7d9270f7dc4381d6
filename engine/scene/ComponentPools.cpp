#include "engine/scene/ComponentPools.h"

#include <deque>
#include <limits>

#include "engine/core/Assert.h"
#include "engine/core/ChunkPool.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// Never destroyed: a component may outlive static destruction's order (a scene in a static).
std::deque<ChunkPool>& pools() {
    static auto* p = new std::deque<ChunkPool>();
    return *p;
}

}  // namespace

uint16_t ComponentPools::Register(size_t size, size_t align) {
    ENGINE_ASSERT(pools().size() < std::numeric_limits<uint16_t>::max());
    pools().emplace_back(size, align);
    return static_cast<uint16_t>(pools().size());
}

void* ComponentPools::Allocate(uint16_t pool) { return pools()[pool - 1u].Allocate(); }

void ComponentPools::Release(uint16_t pool, void* storage) { pools()[pool - 1u].Release(storage); }

void ComponentPools::Mark(Component& component, uint16_t pool) { component.storagePool_ = pool; }

}  // namespace engine
