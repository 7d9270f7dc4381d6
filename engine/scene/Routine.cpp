#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace engine {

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
