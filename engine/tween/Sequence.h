#pragma once
#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, nested sequences and callbacks. Tweens added to a sequence belong to it:
// they run only through it and die with it. Set a tween up (delay, loops) before adding it: its
// place on the timeline is fixed when it is added. Build it in one go; a sequence that has
// started refuses further additions.
class Sequence : public detail::TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControls(id) {}
    operator Tween() const { return Tween(id_); }  // a sequence nests like any tween

    Sequence& Append(Tween tween);              // at the current end
    Sequence& Join(Tween tween);                // at the start of the last one added
    Sequence& Insert(float time, Tween tween);  // at a fixed time
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);  // shifts everything already added
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
};

}  // namespace engine
