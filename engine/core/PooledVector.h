#pragma once
// A growable array whose storage comes from ArrayPools instead of the heap: for the short
// lists that every scene object and many components hold. Growth doubles the storage, as a
// vector's does, and moves the elements (a pointer into it lasts until the next insertion or
// removal, as with a vector).
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/ArrayPools.h"

namespace engine {

template <class T>
class PooledVector {
    static_assert(alignof(T) <= alignof(void*));
    static_assert(std::is_nothrow_move_constructible_v<T>);

public:
    PooledVector() = default;
    PooledVector(std::initializer_list<T> values) {
        for (const T& v : values) push_back(v);
    }
    PooledVector(PooledVector&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          bytes_(std::exchange(other.bytes_, 0)) {}
    PooledVector(const PooledVector&) = delete;
    PooledVector& operator=(const PooledVector&) = delete;
    PooledVector& operator=(PooledVector&&) = delete;
    ~PooledVector() {
        clear();
        if (data_) ArrayPools::Release(data_, bytes_);
    }

    T* data() { return data_; }
    const T* data() const { return data_; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }

    size_t capacity() const { return bytes_ / sizeof(T); }

    void push_back(T value) {
        if (size_ == capacity()) Reserve(size_ + 1);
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

    // Grows with default-constructed elements or drops the last ones.
    void resize(size_t size) {
        if (capacity() < size) Reserve(size);
        if (size < size_) std::destroy(begin() + size, end());
        else std::uninitialized_value_construct(end(), begin() + size);
        size_ = static_cast<uint32_t>(size);
    }

    void clear() {
        std::destroy(begin(), end());
        size_ = 0;
    }

private:
    // Storage for at least count elements, the next power of two in bytes.
    void Reserve(size_t count) {
        const size_t bytes = std::bit_ceil(std::max(sizeof(void*), count * sizeof(T)));
        T* data = static_cast<T*>(ArrayPools::Allocate(bytes));
        std::uninitialized_move(begin(), end(), data);
        std::destroy(begin(), end());
        if (data_) ArrayPools::Release(data_, bytes_);
        data_ = data;
        bytes_ = static_cast<uint32_t>(bytes);
    }

    T* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t bytes_ = 0;  // of the storage: a power of two, as many elements as fit
};

}  // namespace engine
