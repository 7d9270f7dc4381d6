#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

// A timed routine: a coroutine started on a component with Component::StartRoutine. It runs
// at once up to its first co_await, then resumes in the routines phase of the frame loop:
//   co_await NextFrame{};            the next frame
//   co_await WaitSeconds{0.5f};      after 0.5 s of scaled time (a time scale of 0 holds it)
//   co_await WaitSecondsUnscaled{1}; after 1 s of real time
//   co_await WaitUntil{[&]{ ... }};  on the first frame the condition holds
//   co_await OtherRoutine();         when that routine has finished
class Routine {
public:
    enum class Wake { Ready, Frame, ScaledTime, UnscaledTime, Until, Child };

    struct promise_type {
        Wake wake = Wake::Ready;
        uint64_t wakeFrame = 0;
        double wakeTime = 0.0;
        const std::function<bool()>* until = nullptr;
        co::coroutine_handle<promise_type> child;
        co::coroutine_handle<promise_type> parent;

        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        // A finished child hands control straight back to the routine that awaited it.
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> h) noexcept {
                if (h.promise().parent) return h.promise().parent;
                return co::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Frames come from a recycling pool: routines start every frame in a running level.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using HandleType = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(HandleType h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Drop();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Drop(); }

    HandleType Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it at once as a child of the awaiting one; the parent resumes
    // when the child has finished.
    bool await_ready() const noexcept { return !handle_; }
    co::coroutine_handle<> await_suspend(HandleType parent) noexcept {
        child_ = Release();
        parent.promise().wake = Wake::Child;
        parent.promise().child = child_;
        child_.promise().parent = parent;
        return child_;
    }
    void await_resume() noexcept {
        if (child_) {
            child_.promise().parent.promise().child = {};
            child_.destroy();
            child_ = {};
        }
    }

private:
    void Drop() {
        if (handle_) handle_.destroy();
        if (child_) child_.destroy();  // a parent stopped while its child ran
        handle_ = child_ = {};
    }

    HandleType handle_;
    HandleType child_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitSecondsUnscaled {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::HandleType h) const noexcept {
        h.promise().wake = Routine::Wake::Until;
        h.promise().until = &condition;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
