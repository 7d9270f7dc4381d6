#include "engine/scene/Routine.h"

#include "engine/core/internal/AddressSanitizer.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Freed coroutine frames kept for reuse, by size in 64-byte classes; larger frames go to the
// heap directly. A freed frame holds the link to the next one of its class. The address
// sanitizer build leaves every frame to the heap, where misuse of a frame shows.
constexpr bool kPooled = !kAddressSanitizer;
constexpr std::size_t kFrameClass = 64;
constexpr std::size_t kFrameClasses = 16;
struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* freeFrames[kFrameClasses] = {};

std::size_t FrameClass(std::size_t size) { return (size + kFrameClass - 1) / kFrameClass - 1; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (!kPooled || c >= kFrameClasses) return ::operator new(size);
    if (FreeFrame* f = freeFrames[c]) {
        freeFrames[c] = f->next;
        return f;
    }
    return ::operator new((c + 1) * kFrameClass);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (!kPooled || c >= kFrameClasses) return ::operator delete(frame);
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = freeFrames[c];
    freeFrames[c] = f;
}

void NextFrame::await_suspend(Routine::HandleType h) const noexcept {
    h.promise().wake = Routine::Wake::Frame;
    h.promise().wakeFrame = Time::frameCount() + 1;
}

void WaitSeconds::await_suspend(Routine::HandleType h) const noexcept {
    h.promise().wake = Routine::Wake::ScaledTime;
    h.promise().wakeTime = Time::time() + seconds;
}

void WaitSecondsUnscaled::await_suspend(Routine::HandleType h) const noexcept {
    h.promise().wake = Routine::Wake::UnscaledTime;
    h.promise().wakeTime = Time::unscaledTime() + seconds;
}

}  // namespace engine
