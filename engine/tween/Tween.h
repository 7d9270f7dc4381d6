#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop runs from the start again
    Yoyo,         // every other loop runs backwards
    Incremental,  // every loop continues from where the last one ended
};

// The slot of a tween or sequence in the tween store: an index and a generation that stops
// matching once the tween is killed.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live tween
    bool operator==(const TweenId&) const = default;
};

namespace detail {
// The operations shared by tweens and sequences; each returns the handle for chaining.
// Every call on a dead handle (killed, completed with auto-kill, or never made) does nothing.
template <class Self>
class TweenControls {
public:
    TweenId id() const { return id_; }

    Self& SetEase(Ease ease);
    Self& SetEase(const AnimationCurve& curve);                    // the curve, copied, maps time to progress
    Self& SetDelay(float seconds);                                 // before the first loop (and again on Restart)
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
    Self& SetUpdate(bool unscaled);                                // true: runs on unscaled frame time
    Self& SetAutoKill(bool autoKill);                              // default true: killed once complete
    Self& SetRelative(bool relative = true);                       // the end value is an offset from the start value
    Self& SetTarget(Handle target);                                // killed silently once target is destroyed
    Self& OnComplete(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);

    void Kill(bool complete = false);  // complete: jump to the end (and call OnComplete) first
    void Play();
    void Pause();
    void Restart();   // back to the start, delay included, playing forward
    void Complete();  // to the end at once
    void PlayForward();
    void PlayBackwards();  // runs back to its start, then stops

    bool IsActive() const;  // alive
    bool IsPlaying() const;
    float Duration(bool includeLoops = true) const;  // without the delay; endless loops: infinity
    float Elapsed(bool includeLoops = true) const;   // position, without the delay
    int CompletedLoops() const;

    explicit operator bool() const { return IsActive(); }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : id_(id) {}
    Self& self() { return static_cast<Self&>(*this); }

    TweenId id_;
};
}  // namespace detail

// A value tween: a small handle into the tween store (copy it freely).
class Tween : public detail::TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenControls(id) {}
};

}  // namespace engine
