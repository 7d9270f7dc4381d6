#include "engine/physics/internal/WatchHeads.h"

namespace engine {

void WatchHeads::Set(uint32_t index, int head) {
    size_t i = Home(index);
    for (; entries_[i].index != kFree; i = (i + 1) & Mask())
        if (entries_[i].index == index) {
            if (head < 0) Erase(i);
            else entries_[i].head = head;
            return;
        }
    if (head < 0) return;
    if (2 * (count_ + 1) > entries_.size()) {
        Grow();
        Set(index, head);
        return;
    }
    entries_[i] = {index, head};
    ++count_;
}

// Backward-shift deletion: the entries after the hole move back into it unless that would put
// them before their home, so every look-up still meets its entry before a free one.
void WatchHeads::Erase(size_t i) {
    for (size_t j = (i + 1) & Mask(); entries_[j].index != kFree; j = (j + 1) & Mask()) {
        const size_t home = Home(entries_[j].index);
        if (((j - home) & Mask()) >= ((j - i) & Mask())) {
            entries_[i] = entries_[j];
            i = j;
        }
    }
    entries_[i] = Entry();
    --count_;
}

void WatchHeads::Grow() {
    std::vector<Entry> old(entries_.size() * 2);
    old.swap(entries_);
    --shift_;
    count_ = 0;
    for (const Entry& e : old)
        if (e.index != kFree) Set(e.index, e.head);
}

}  // namespace engine
