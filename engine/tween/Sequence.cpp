/*
 * Builds a sequence's timeline by editing its record in the tween store; the Sequence object
 * itself is only an id. Tweens are handed over with Adopt at a chosen start time, while gaps and
 * callbacks are written to the record here. Calls on a dead id change nothing, and each returns
 * the sequence for chaining.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/internal/TweenStore.h"

namespace engine {

namespace {
detail::TweenStore& Store() { return detail::TweenStore::Get(); }
}

Sequence& Sequence::Append(Tween tween) {
    if (detail::TweenRecord* s = Store().Find(id_); s && Store().Find(tween.id()))
        Store().Adopt(id_.index, tween.id().index, s->duration);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (detail::TweenRecord* s = Store().Find(id_); s && Store().Find(tween.id()))
        Store().Adopt(id_.index, tween.id().index, s->lastItemStart);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    if (Store().Find(id_) && Store().Find(tween.id())) Store().Adopt(id_.index, tween.id().index, std::max(0.f, time));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // lastItemStart stays put, so a Join after the interval still lines up with the last tween and
    // not with the end of the gap.
    if (detail::TweenRecord* s = Store().Find(id_); s && !s->started) s->duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    detail::TweenRecord* s = Store().Find(id_);
    if (!s || s->started) return *this;
    seconds = std::max(0.f, seconds);
    for (auto& item : s->items) item.start += seconds;
    for (auto& callback : s->callbacks) callback.time += seconds;
    // Must move with the items, or a later Join would start too early by the length of the
    // interval.
    s->lastItemStart += seconds;
    s->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (detail::TweenRecord* s = Store().Find(id_)) InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    detail::TweenRecord* s = Store().Find(id_);
    if (!s || s->started) return *this;
    time = std::max(0.f, time);
    // Keeps callbacks sorted by time. upper_bound places a new one after those with an equal time,
    // so ties stay in the order they were added.
    const auto at = std::upper_bound(s->callbacks.begin(), s->callbacks.end(), time,
                                     [](float t, const detail::SequenceCallback& c) { return t < c.time; });
    s->callbacks.insert(at, detail::SequenceCallback{time, std::move(callback)});
    // A callback beyond the current end lengthens the sequence, so a later Append starts no
    // earlier than that callback.
    s->duration = std::max(s->duration, time);
    return *this;
}

}  // namespace engine
