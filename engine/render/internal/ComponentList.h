#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// Lists of enabled components for per-frame walks. Adding and removing are
// constant time: each item keeps its slot (slotOf(item) is an int&, -1 when not listed), and
// removal moves the last item into the gap, so the order is not kept.
template <class T, class SlotOf>
void ListAdd(std::vector<T*>& list, T& item, SlotOf slotOf) {
    int& slot = slotOf(&item);
    if (slot >= 0) return;
    slot = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T, class SlotOf>
void ListRemove(std::vector<T*>& list, T& item, SlotOf slotOf) {
    int& slot = slotOf(&item);
    if (slot < 0) return;
    T* last = list.back();
    list[static_cast<size_t>(slot)] = last;
    slotOf(last) = slot;
    list.pop_back();
    slot = -1;
}

// Lists that keep the order of enabling, for the few components where it decides (the first
// enabled camera is the main one). Linear, for short lists only.
template <class T>
void OrderedAdd(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void OrderedRemove(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

}  // namespace engine
