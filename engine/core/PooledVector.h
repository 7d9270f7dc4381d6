#pragma once
// A growable array whose storage comes from ArrayPools instead of the heap: for the short
// lists that every scene object holds. Growth doubles the capacity, as a vector's does, and
// moves the elements (a pointer into it lasts until the next insertion or removal, as with a
// vector).
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ArrayPools.h"

namespace engine {

template <class T>
class PooledVector {
    static_assert(alignof(T) <= alignof(void*) && sizeof(T) <= ArrayPools::kMaxPooled);
    static_assert(std::is_nothrow_move_constructible_v<T>);

public:
    PooledVector() = default;
    PooledVector(const PooledVector&) = delete;
    PooledVector& operator=(const PooledVector&) = delete;
    ~PooledVector() {
        clear();
        if (data_) ArrayPools::Release(data_, Bytes(capacity_));
    }

    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }

    void push_back(T value) {
        if (size_ == capacity_) Grow();
        new (data_ + size_) T(std::move(value));
        ++size_;
    }

    // Removes the elements that match, keeping the order of the rest; returns how many went.
    template <class Pred>
    size_t EraseIf(Pred pred) {
        T* kept = std::remove_if(begin(), end(), pred);
        const size_t removed = static_cast<size_t>(end() - kept);
        std::destroy(kept, end());
        size_ -= removed;
        return removed;
    }
    size_t Erase(const T& value) {
        return EraseIf([&value](const T& e) { return e == value; });
    }

    void clear() {
        std::destroy(begin(), end());
        size_ = 0;
    }

private:
    static size_t Bytes(size_t capacity) {
        return std::max(sizeof(void*), std::bit_ceil(sizeof(T)) * capacity);
    }

    void Grow() {
        const size_t capacity = capacity_ ? capacity_ * 2 : 1;
        T* data = static_cast<T*>(ArrayPools::Allocate(Bytes(capacity)));
        std::uninitialized_move(begin(), end(), data);
        std::destroy(begin(), end());
        if (data_) ArrayPools::Release(data_, Bytes(capacity_));
        data_ = data;
        capacity_ = static_cast<uint32_t>(capacity);
    }

    T* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
};

}  // namespace engine
