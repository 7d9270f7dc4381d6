#include "engine/core/Handle.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    uint32_t generation = 1;
    bool used = false;
};

struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is never handed out: the null handle
    std::vector<uint32_t> freeList;
    uint32_t live = 0;
};

Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

Handle HandleTable::Acquire() {
    Table& t = table();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].used = true;
    ++t.live;
    return {index, t.slots[index].generation};
}

void HandleTable::Release(Handle handle) {
    if (!Alive(handle)) return;
    Table& t = table();
    Slot& slot = t.slots[handle.index];
    slot.used = false;
    ++slot.generation;
    t.freeList.push_back(handle.index);
    --t.live;
}

bool HandleTable::Alive(Handle handle) {
    const Table& t = table();
    return handle.index != 0 && handle.index < t.slots.size() && t.slots[handle.index].used &&
           t.slots[handle.index].generation == handle.generation;
}

uint32_t HandleTable::LiveCount() { return table().live; }

}  // namespace engine
