#pragma once
#include <cstddef>

#include "engine/core/Handle.h"

namespace engine {

// A weak reference to a scene object or component. It reads as none (nullptr, false) from the
// moment its target is destroyed; keep these, not raw pointers, across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.get()), handle_(other.handle()) {}

    void Reset(T* target = nullptr) {
        ptr_ = target;
        handle_ = target ? target->handle() : Handle{};
    }

    T* get() const { return HandleTable::Alive(handle_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    Handle handle() const { return handle_; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    Handle handle_;
};

}  // namespace engine
