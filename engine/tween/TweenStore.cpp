/*
 * Runs the pooled tween and sequence records: a position in time becomes a loop and an eased
 * progress, and the resulting value goes to the setter. Update walks the free-standing records and
 * calls Advance, which uses up the delay, resolves the start once and renders. A sequence renders
 * by spanning its timeline, and its children go through the same Render. User callbacks can kill
 * or create tweens in the middle of this, so methods remember a generation and stop once the
 * record is gone. Killed slots wait in pendingFree_ until the outermost Guard ends.
 */
#include "engine/tween/internal/TweenStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine::detail {

namespace {

constexpr float kPi = 3.14159265358979f;

// The vec4 keeps w last while glm's four-float quaternion constructor takes it first, so the
// components are assigned by name.
glm::quat AsQuat(const glm::vec4& v) {
    glm::quat q;
    q.x = v.x;
    q.y = v.y;
    q.z = v.z;
    q.w = v.w;
    return q;
}
glm::vec4 AsVec(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

// Where a position falls: which loop, and how far into it (0..1), before any yoyo mirroring.
struct LoopPoint {
    int loop;
    float t;
};
// Reads inverseDuration, so the record must have started. With a duration of 2 and 3 loops,
// position 5 gives 2.5, which is loop 2 at 0.5. The end position 6 is caught earlier and stays
// loop 2 at 1, where the multiplication would give a loop 3 that does not exist.
[[gnu::always_inline]] inline LoopPoint Split(const TweenRecord& r, float position) {
    const int last = r.LoopCount() - 1;
    if (r.duration <= 0.f) return {last, 1.f};
    if (!r.Endless() && position >= r.Total()) return {last, 1.f};
    const float loops = position * r.inverseDuration;
    const int loop = static_cast<int>(loops);  // positions are never negative: truncation is floor
    return {loop, std::clamp(loops - static_cast<float>(loop), 0.f, 1.f)};
}
bool Mirrored(const TweenRecord& r, int loop) { return r.loopType == LoopType::Yoyo && (loop % 2) == 1; }
// How many whole passes an incremental tween has moved on: its own loops plus its parents'.
int Passes(const TweenRecord& r, int loop, int passBase) {
    // A child with 3 incremental loops, in its loop 1 during pass 2 of its parent, has moved on 2
    // * 3 + 1 = 7 times. Other loop types hand the parent's count through.
    return r.loopType == LoopType::Incremental ? passBase * r.LoopCount() + loop : passBase;
}

// A swing that starts and ends at 0, decaying linearly; elasticity scales the swings below 0.
float PunchOffset(float t, float vibrato, float elasticity) {
    // vibrato counts half swings: with 2, t = 0.25 gives 1 * 0.75 = 0.75, and t = 0.75 gives
    // -0.25, which an elasticity of 0.5 reduces to -0.125.
    const float s = std::sin(t * vibrato * kPi) * (1.f - t);
    return s < 0.f ? s * elasticity : s;
}
// numJumps parabolic hops of height 1 over t in 0..1.
float Hop(float t, float numJumps) {
    const float x = t * numJumps;
    const float f = x - std::floor(x);
    // With 2 jumps, t = 0.25 is the top of the first hop: 4 * 0.5 * 0.5 = 1. From t = 1 on the
    // height is forced to 0, so a fractional jump count still lands.
    return t >= 1.f ? 0.f : 4.f * f * (1.f - f);
}

}  // namespace

float TweenRecord::Total() const {
    // Tested before Endless, so an endless tween without a duration totals 0 and completes on its
    // first step.
    if (duration <= 0.f) return 0.f;
    if (Endless()) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(LoopCount());
}

TweenStore& TweenStore::Get() { return Runtime::Current().State<TweenStore>(); }

TweenStore::Guard::~Guard() {
    // Only the outermost guard flushes; when an inner one ends, callers further up may still hold
    // references to killed records.
    if (--store.depth_ == 0) store.Flush();
}

TweenId TweenStore::Create(TweenKind kind) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        if (size_ == chunks_.size() * kChunk) chunks_.push_back(std::make_unique<Chunk>());
        index = size_++;
    }
    TweenRecord& r = At(index);
    // A fresh record that keeps the generation and the capacity of its lists.
    auto items = std::move(r.items);
    auto callbacks = std::move(r.callbacks);
    auto keys = std::move(r.curve.keys);
    const uint32_t generation = r.generation;
    // This wipes the settings of the slot's previous user. The generation has to survive it, or
    // old handles could match the new tween.
    r = TweenRecord{};
    items.clear();
    callbacks.clear();
    keys.clear();
    r.items = std::move(items);
    r.callbacks = std::move(callbacks);
    r.curve.keys = std::move(keys);
    r.generation = generation;
    r.alive = true;
    r.kind = kind;
    // The entry carries the generation because a slot can be reused while an entry of its former
    // tween is still in active_.
    active_.push_back({index, generation});
    return TweenId{index, generation};
}

TweenId TweenStore::CreateValue(ValueShape shape, float duration, glm::vec4 from, glm::vec4 to, TweenSetter setter,
                                std::function<glm::vec4()> getter) {
    const TweenId id = Create(TweenKind::Value);
    TweenRecord& r = At(id.index);
    r.shape = shape;
    r.duration = std::max(0.f, duration);
    r.from = from;
    r.to = to;
    r.setter = std::move(setter);
    r.getter = std::move(getter);
    return id;
}

TweenRecord* TweenStore::Find(TweenId id) {
    if (id.generation == 0 || id.index >= size_) return nullptr;
    TweenRecord& r = At(id.index);
    return r.alive && r.generation == id.generation ? &r : nullptr;
}

void TweenStore::Update(float dt, float unscaledDt) {
    {
        Guard guard(*this);
        const size_t count = active_.size();  // tweens made by callbacks wait for the next frame
        for (size_t k = 0; k < count; ++k) {
            // Copied, not referenced: a callback that creates a tween can make active_ reallocate.
            const ActiveEntry e = active_[k];
            TweenRecord& r = At(e.index);
            if (!r.alive || r.generation != e.generation || r.parent != kNoParent || !r.playing) continue;
            if (r.hasTarget && !HandleTable::Alive(r.target)) {
                Kill(e.index, false, true);
                continue;
            }
            Advance(e.index, r.unscaled ? unscaledDt : dt);
        }
    }
    // Erasing shifts the entries, so it waits until the walk above is over and the guard has
    // flushed.
    if (!compact_) return;
    std::erase_if(active_, [this](const ActiveEntry& e) {
        return !Alive(e.index, e.generation) || At(e.index).parent != kNoParent;
    });
    compact_ = false;
}

void TweenStore::Advance(uint32_t index, float dt) {
    TweenRecord& r = At(index);
    if (!r.backwards) {
        if (r.delayLeft > 0.f) {
            // Time beyond the delay is carried into the tween: 0.1 left and a dt of 0.25 start it
            // 0.15 in.
            r.delayLeft -= dt;
            if (r.delayLeft > 0.f) return;
            dt = -r.delayLeft;
            r.delayLeft = 0.f;
        }
        if (!r.started) StartRecord(r);
        const float total = r.Total();
        float position = std::min(r.position + dt, total);
        // False means that a callback killed the tween, so the steps for reaching the end must not
        // run.
        if (!Render(index, position, 0, true)) return;
        if (position >= total) {
            ReachEnd(index);
        } else if (r.Endless() && r.loopType != LoopType::Incremental) {
            // Keep an endless position small (an even number of loops keeps the yoyo phase).
            const float wrap = 2048.f * r.duration;
            // With a duration of 0.5, a position of 1024.1 becomes 0.1. Incremental tweens are
            // left out because their value grows with the loop number and would jump back.
            if (r.position > wrap) r.position -= wrap;
        }
        return;
    }
    if (!r.started) {
        r.playing = false;  // nothing to rewind
        return;
    }
    const float position = std::max(r.position - dt, 0.f);
    if (!Render(index, position, 0, true)) return;
    if (position <= 0.f) {
        r.playing = false;
        if (r.autoKill) Kill(index, false);
    }
}

// Runs once, just before the first render, and fixes the ends that RenderValue reads; rewinds and
// restarts reuse them.
void TweenStore::StartRecord(TweenRecord& r) {
    r.started = true;
    r.inverseDuration = r.duration > 0.f ? 1.f / r.duration : 0.f;  // the duration is fixed from now on
    if (r.IsSequence()) return;
    r.start = r.getter ? r.getter() : r.from;
    switch (r.shape) {
        case ValueShape::Lerp:
        case ValueShape::Jump: r.end = r.relative ? r.start + r.to : r.to; break;
        // The offset is multiplied on the right, so a relative rotation turns about the axes of
        // the start rotation.
        case ValueShape::Slerp: r.end = r.relative ? AsVec(AsQuat(r.start) * AsQuat(r.to)) : r.to; break;
        case ValueShape::Punch: r.end = r.to; break;
    }
}

[[gnu::always_inline]] inline float TweenStore::Progress(const TweenRecord& r, float t) const {
    // A curve takes precedence over the ease, and t is stretched over its key range: on a curve
    // from time 1 to 3, t = 0.5 reads time 2.
    if (r.hasCurve) return r.curve.Evaluate(r.curve.startTime() + t * (r.curve.endTime() - r.curve.startTime()));
    return EaseCurve::Evaluate(ResolveEase(r.ease, r.IsSequence()), t);
}

[[gnu::always_inline]] inline void TweenStore::RenderValue(TweenRecord& r, float position, int passBase) {
    const LoopPoint p = Split(r, position);
    const float e = Progress(r, Mirrored(r, p.loop) ? 1.f - p.t : p.t);
    const float passes = static_cast<float>(Passes(r, p.loop, passBase));
    glm::vec4 v;
    switch (r.shape) {
        // Whole passes extend the line past its end: from 0 to 10, loop 2 of an incremental tween
        // at e = 0.5 gives 25.
        case ValueShape::Lerp: v = r.start + (r.end - r.start) * (e + passes); break;
        case ValueShape::Slerp: {
            const glm::quat a = AsQuat(r.start), b = AsQuat(r.end);
            glm::quat q = glm::slerp(a, b, e);
            // Rotations add up by multiplication, so each whole pass applies the turn from a to b
            // once more, where the linear shapes just add to e.
            const glm::quat step = b * glm::inverse(a);
            for (int i = 0; i < static_cast<int>(passes); ++i) q = step * q;
            v = AsVec(q);
            break;
        }
        case ValueShape::Jump:
            v = r.start + (r.end - r.start) * (e + passes);
            v.y += r.extra.x * Hop(e, r.extra.y);
            break;
        case ValueShape::Punch: v = r.start + r.end * PunchOffset(e, r.extra.x, r.extra.y); break;
    }
    if (const auto* set = std::get_if<0>(&r.setter)) {
        if (*set) (*set)(v.x);
    } else if (const auto* set4 = std::get_if<1>(&r.setter); *set4) {
        (*set4)(v);
    }
}

bool TweenStore::Render(uint32_t index, float position, int passBase, bool callbacks) {
    TweenRecord& r = At(index);
    if (r.IsSequence()) return RenderSequence(index, position, passBase, callbacks);
    const uint32_t generation = r.generation;
    RenderValue(r, position, passBase);
    r.position = position;
    if (callbacks && r.hasOnUpdate) r.onUpdate();
    return Alive(index, generation);
}

// Plays the way from the old position to the new one instead of sampling the new one, so callbacks
// crossed in a long frame still run. With a linear ease, a duration of 1 and Restart loops, going
// from 0.9 to 2.3 spans loop 0 to 1, loop 1 to 1 and loop 2 to 0.3, with a jump to the start
// between loops.
bool TweenStore::RenderSequence(uint32_t index, float position, int passBase, bool callbacks) {
    TweenRecord& r = At(index);
    const uint32_t generation = r.generation;
    const float d = r.duration;
    if (d <= 0.f) {
        // A sequence without length is a single instant; the cursor test shows it once, until
        // ResetPass lowers the cursor again.
        if (r.cursor < 0.f && !SpanSequence(index, 0.f, passBase, callbacks)) return false;
    } else {
        auto where = [&](float pos, int& loop, float& local) {
            const LoopPoint p = Split(r, pos);
            loop = p.loop;
            local = p.t * d;
        };
        auto eased = [&](int loop, float local) {
            const float t = local / d;
            // An ease may overshoot, but the timeline ends at 0 and d, hence the clamp. With d = 2
            // and a linear ease, a mirrored loop at local time 0.5 maps to 1.5.
            return std::clamp(Progress(r, Mirrored(r, loop) ? 1.f - t : t), 0.f, 1.f) * d;
        };
        int from, to;
        float fromLocal, toLocal;
        where(r.position, from, fromLocal);
        where(position, to, toLocal);
        if (position >= r.position) {
            for (int i = from;; ++i) {
                if (!SpanSequence(index, eased(i, i == to ? toLocal : d), Passes(r, i, passBase), callbacks))
                    return false;
                if (i >= to) break;
                // A yoyo loop begins where the last one ended; the other types go back to the
                // start first, already with the next loop's pass count.
                if (r.loopType != LoopType::Yoyo && !JumpToStart(index, Passes(r, i + 1, passBase))) return false;
            }
        } else {
            for (int i = from;; --i) {
                if (!SpanSequence(index, eased(i, i == to ? toLocal : 0.f), Passes(r, i, passBase), callbacks))
                    return false;
                if (i <= to) break;
                // An earlier loop is entered at its end, so the children are moved there silently
                // before it plays in reverse.
                if (r.loopType != LoopType::Yoyo && !SpanSequence(index, d, Passes(r, i - 1, passBase), false))
                    return false;
            }
        }
    }
    r.position = position;
    if (callbacks && r.hasOnUpdate) r.onUpdate();
    return Alive(index, generation);
}

// Moves the timeline from the cursor to the given local time, forward or back. False means the
// sequence died on the way, and callers pass that straight up.
bool TweenStore::SpanSequence(uint32_t index, float to, int passBase, bool callbacks) {
    TweenRecord& r = At(index);
    const uint32_t generation = r.generation;
    const float from = r.cursor;
    const bool forward = to >= from;
    // Shows one child at the new time; false once the sequence itself is gone.
    auto child = [&](const SequenceItem& item) {
        TweenRecord& c = At(item.index);
        const float childStart = item.start + c.delay;
        if (!c.started) {
            // A child not yet reached stays unstarted, so its getter reads the value that earlier
            // children have left behind.
            if (!forward || to < childStart) return true;
            StartRecord(c);
        }
        // A destroyed target silences only this child; the sequence carries on.
        if (c.hasTarget && !HandleTable::Alive(c.target)) return true;
        const float total = c.Total();
        const float position = std::clamp(to - childStart, 0.f, total);
        // A child resting before its start or past its end keeps the same clamped position, so its
        // setter and OnUpdate are not called again every frame.
        if (position == c.renderedAt) return true;
        c.renderedAt = position;
        if (!Render(item.index, position, passBase, callbacks)) return Alive(index, generation);
        if (position < total) {
            // Leaving the end arms OnComplete again for the next forward arrival.
            c.completeFired = false;
        } else if (forward && !c.completeFired) {
            c.completeFired = true;
            if (callbacks && c.onComplete) c.onComplete();
        }
        return Alive(index, generation);
    };
    auto callback = [&](const SequenceCallback& cb) {
        // The time reached counts and the time left does not: a callback at 2 fires on the span
        // from 1 to 2 but not on 2 to 3. The cursor's initial -1 lets one at time 0 fire.
        const bool crossed = forward ? cb.time > from && cb.time <= to : cb.time < from && cb.time >= to;
        if (!callbacks || !crossed || !cb.callback) return true;
        cb.callback();
        return Alive(index, generation);
    };
    // Children and callbacks in timeline order (both lists are sorted by time); a callback goes
    // before a child that starts at the same time, and after it when running backwards.
    const auto& items = r.items;
    const auto& calls = r.callbacks;
    if (forward) {
        size_t i = 0, j = 0;
        while (i < items.size() || j < calls.size()) {
            const bool takeCall = j < calls.size() && (i >= items.size() || calls[j].time <= items[i].start);
            if (!(takeCall ? callback(calls[j++]) : child(items[i++]))) return false;
        }
    } else {
        size_t i = items.size(), j = calls.size();
        while (i > 0 || j > 0) {
            const bool takeCall = j > 0 && (i == 0 || calls[j - 1].time > items[i - 1].start);
            if (!(takeCall ? callback(calls[--j]) : child(items[--i]))) return false;
        }
    }
    r.cursor = to;
    return true;
}

bool TweenStore::JumpToStart(uint32_t index, int passBase) {
    // This puts the children back to their start values; the reset then lowers the cursor below 0,
    // so callbacks at time 0 fire again.
    if (!SpanSequence(index, 0.f, passBase, false)) return false;
    ResetPass(index);
    return true;
}

void TweenStore::ResetPass(uint32_t index) {
    TweenRecord& r = At(index);
    r.cursor = -1.f;
    for (const SequenceItem& item : r.items) {
        TweenRecord& c = At(item.index);
        c.renderedAt = -1.f;
        c.completeFired = false;
        if (c.IsSequence()) {
            // The next render of a nested sequence has to play forward from loop 0, so its
            // position must agree with the reset cursor.
            c.position = 0.f;
            ResetPass(item.index);
        }
    }
}

void TweenStore::ReachEnd(uint32_t index) {
    TweenRecord& r = At(index);
    const uint32_t generation = r.generation;
    // Cleared before OnComplete, so finding it set afterwards means the callback started the tween
    // again.
    r.playing = false;
    if (r.onComplete) r.onComplete();
    // A completion callback that plays the tween again (backwards, or restarted) keeps it alive.
    if (Alive(index, generation) && r.autoKill && !r.playing) Kill(index, false);
}

void TweenStore::Kill(uint32_t index, bool complete, bool silent) {
    TweenRecord& r = At(index);
    if (!r.alive) return;
    Guard guard(*this);
    const uint32_t generation = r.generation;
    if (complete && !r.Endless()) {
        if (!r.started) StartRecord(r);
        r.delayLeft = 0.f;
        if (!Render(index, r.Total(), 0, true)) return;
        if (r.onComplete) r.onComplete();
        if (!Alive(index, generation)) return;
    }
    // Marked dead before the children and OnKill are handled, so a repeated Kill on this record
    // returns at once.
    r.alive = false;
    // The new generation cuts off existing handles; on wraparound 0 is skipped because Find takes
    // it for an empty handle.
    if (++r.generation == 0) r.generation = 1;
    pendingFree_.push_back(index);
    compact_ = true;
    for (const SequenceItem& item : r.items) Kill(item.index, false, silent);
    if (!silent && r.onKill) r.onKill();
}

// Unlike Kill, this finishes through ReachEnd, so without auto-kill the tween survives, stopped at
// its end.
void TweenStore::Complete(uint32_t index) {
    TweenRecord& r = At(index);
    if (r.Endless()) return;
    Guard guard(*this);
    if (!r.started) StartRecord(r);
    r.delayLeft = 0.f;
    r.backwards = false;
    if (Render(index, r.Total(), 0, true)) ReachEnd(index);
}

// A started tween is shown at its start without callbacks; one still waiting has shown nothing and
// only gets its full delay back.
void TweenStore::Restart(uint32_t index) {
    TweenRecord& r = At(index);
    Guard guard(*this);
    const uint32_t generation = r.generation;
    if (r.started) {
        if (!Render(index, 0.f, 0, false)) return;
        if (r.IsSequence()) ResetPass(index);
    }
    if (!Alive(index, generation)) return;
    r.position = 0.f;
    r.delayLeft = r.delay;
    r.backwards = false;
    r.playing = true;
}

void TweenStore::KillAll() {
    Guard guard(*this);
    // Walking the slots instead of active_ reaches nested tweens too, without recursing through
    // their sequences.
    for (uint32_t i = 0; i < size_; ++i) {
        TweenRecord& r = At(i);
        if (!r.alive) continue;
        r.alive = false;
        if (++r.generation == 0) r.generation = 1;
        pendingFree_.push_back(i);
    }
    compact_ = true;  // an update may be walking active_ right now
}

int TweenStore::KillTarget(Handle target, bool complete) {
    Guard guard(*this);
    int killed = 0;
    const size_t count = active_.size();
    for (size_t k = 0; k < count; ++k) {
        const ActiveEntry e = active_[k];
        if (!Alive(e.index, e.generation)) continue;
        const TweenRecord& r = At(e.index);
        // A child goes only with its sequence, even when its own target matches.
        if (r.parent != kNoParent || !r.hasTarget || !(r.target == target)) continue;
        Kill(e.index, complete);
        ++killed;
    }
    return killed;
}

int TweenStore::ActiveCount() {
    int count = 0;
    // Dead and nested entries stay in active_ until an Update compacts it, so its size would count
    // too many.
    for (const ActiveEntry& e : active_) count += Alive(e.index, e.generation) && At(e.index).parent == kNoParent;
    return count;
}

bool TweenStore::Adopt(uint32_t sequence, uint32_t child, float time) {
    TweenRecord& s = At(sequence);
    TweenRecord& c = At(child);
    const char* refusal = nullptr;
    if (s.started) refusal = "the sequence has already started";
    else if (sequence == child) refusal = "a sequence cannot hold itself";
    else if (c.parent != kNoParent) refusal = "the tween already belongs to a sequence";
    else if (c.started) refusal = "the tween has already started";
    // Climbs through the parents of the sequence; taking one of them as a child would close a
    // cycle and make rendering recurse without end.
    for (uint32_t p = s.parent; !refusal && p != kNoParent; p = At(p).parent)
        if (p == child) refusal = "the tween holds this sequence";
    if (refusal) {
        Log::Warning(std::string("Tween: cannot add to the sequence: ") + refusal);
        return false;
    }
    // Must come before Span is read below: a record with a parent is no longer endless, so it
    // takes the room of one loop instead of infinity.
    c.parent = sequence;
    compact_ = true;
    // Children with the same start keep the order in which they were added.
    const auto at = std::upper_bound(s.items.begin(), s.items.end(), time,
                                     [](float t, const SequenceItem& item) { return t < item.start; });
    s.items.insert(at, SequenceItem{time, child});
    s.lastItemStart = time;
    // A child at 1 with a delay of 0.5 and a total of 2 makes the sequence at least 3.5 long.
    s.duration = std::max(s.duration, time + c.Span());
    return true;
}

void TweenStore::Flush() {
    ++depth_;  // a released capture may kill more tweens; they join this flush
    // Walked by index, as the list can grow and reallocate while captures are released.
    for (size_t i = 0; i < pendingFree_.size(); ++i) {
        const uint32_t index = pendingFree_[i];
        TweenRecord& r = At(index);
        r.setter = TweenSetter{};
        r.getter = nullptr;
        r.onComplete = nullptr;
        r.onUpdate = nullptr;
        r.onKill = nullptr;
        r.callbacks.clear();
        r.items.clear();
        free_.push_back(index);
    }
    pendingFree_.clear();
    --depth_;
}

}  // namespace engine::detail
