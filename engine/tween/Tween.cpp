/*
 * Implements the calls shared by tweens and sequences as edits to a record in the tween store,
 * found anew by id each time. A dead id makes setters do nothing and queries return false or 0.
 * Setup calls also reach tweens owned by a sequence, while playback calls go through FreeStanding
 * and ignore those. Delay and relative mode can be set only until the tween has started.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/internal/TweenStore.h"

namespace engine::detail {

namespace {
TweenStore& Store() { return TweenStore::Get(); }
// Playback is driven by the owning sequence; only free-standing tweens take control calls.
TweenRecord* FreeStanding(TweenId id) {
    TweenRecord* r = Store().Find(id);
    return r && r->parent == kNoParent ? r : nullptr;
}
}  // namespace

// Clears the curve flag so that a named ease replaces an earlier curve; the last SetEase call
// decides.
template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (TweenRecord* r = Store().Find(id_)) {
        r->ease = ease;
        r->hasCurve = false;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(const AnimationCurve& curve) {
    if (TweenRecord* r = Store().Find(id_)) {
        // A curve without keys evaluates to 0 at every time, so the tween would make no progress;
        // the earlier ease is kept instead.
        if (curve.empty()) {
            Log::Warning("Tween: an ease curve without keys is ignored");
            return self();
        }
        r->curve = curve;
        r->hasCurve = true;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (TweenRecord* r = Store().Find(id_); r && !r->started) {
        r->delay = std::max(0.f, seconds);
        // The remaining delay is reset along with the full one, so a repeated call before the
        // start replaces the wait and does not add to it.
        r->delayLeft = r->delay;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Store().Find(id_)) {
        // Any negative count means endless and is stored as -1, while 0 becomes 1: -5 gives -1, 0
        // gives 1, 3 gives 3.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaled) {
    if (TweenRecord* r = Store().Find(id_)) r->unscaled = unscaled;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
    if (TweenRecord* r = Store().Find(id_)) r->autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
    if (TweenRecord* r = Store().Find(id_); r && !r->started) r->relative = relative;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(Handle target) {
    if (TweenRecord* r = Store().Find(id_)) {
        r->target = target;
        // A handle with index and generation both 0 means no target, so passing one removes the
        // link. Index 0 with another generation is a real target.
        r->hasTarget = target.generation != 0 || target.index != 0;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = Store().Find(id_)) r->onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = Store().Find(id_)) {
        // Must be read before the move on the next line, which leaves callback in an unspecified
        // state. An empty function clears the flag.
        r->hasOnUpdate = static_cast<bool>(callback);
        r->onUpdate = std::move(callback);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
    if (TweenRecord* r = Store().Find(id_)) r->onKill = std::move(callback);
    return self();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (FreeStanding(id_)) Store().Kill(id_.index, complete);
}

template <class Self>
void TweenControls<Self>::Play() {
    if (TweenRecord* r = FreeStanding(id_)) r->playing = true;
}

template <class Self>
void TweenControls<Self>::Pause() {
    if (TweenRecord* r = FreeStanding(id_)) r->playing = false;
}

template <class Self>
void TweenControls<Self>::Restart() {
    if (FreeStanding(id_)) Store().Restart(id_.index);
}

template <class Self>
void TweenControls<Self>::Complete() {
    if (FreeStanding(id_)) Store().Complete(id_.index);
}

// Sets the direction and resumes from the current position; it does not rewind as Restart does.
template <class Self>
void TweenControls<Self>::PlayForward() {
    if (TweenRecord* r = FreeStanding(id_)) {
        r->backwards = false;
        r->playing = true;
    }
}

template <class Self>
void TweenControls<Self>::PlayBackwards() {
    if (TweenRecord* r = FreeStanding(id_)) {
        r->backwards = true;
        r->playing = true;
    }
}

// True for paused tweens and for those inside a sequence as well; it asks only whether the record
// still exists.
template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Store().Find(id_) != nullptr;
}

// False for a tween owned by a sequence even while that sequence runs, so ask the sequence
// instead.
template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    const TweenRecord* r = FreeStanding(id_);
    return r && r->playing;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    const TweenRecord* r = Store().Find(id_);
    if (!r) return 0.f;
    return includeLoops ? r->Total() : r->duration;
}

template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
    const TweenRecord* r = Store().Find(id_);
    if (!r) return 0.f;
    // A zero duration has no passes to divide by, so the raw position is returned.
    if (includeLoops || r->duration <= 0.f) return r->position;
    // Strips whole passes: with duration 2 and position 5 it gives 5 - 2 * 2 = 1. The min guards
    // against rounding past the end.
    return std::min(r->position - std::floor(r->position / r->duration) * r->duration, r->duration);
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    const TweenRecord* r = Store().Find(id_);
    // Without a length, loops cannot be counted from the position, so all of them count as done
    // once the tween has started.
    if (!r || r->duration <= 0.f) return r && r->started ? r->LoopCount() : 0;
    const int loops = static_cast<int>(std::floor(r->position / r->duration));
    return r->Endless() ? loops : std::min(loops, r->LoopCount());
}

// The member templates are defined in this source file, so each type that uses TweenControls needs
// its instantiation here or its calls fail to link.
template class TweenControls<Tween>;
template class TweenControls<engine::Sequence>;

}  // namespace engine::detail
