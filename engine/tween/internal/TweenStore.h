#pragma once
// Internal to engine/tween: the pooled records behind Tween and Sequence handles.
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

enum class TweenKind : uint8_t { Value, Sequence };
// How a value tween turns progress into a value.
enum class ValueShape : uint8_t { Lerp, Slerp, Jump, Punch };

constexpr uint32_t kNoParent = ~0u;

struct SequenceItem {
    float start;     // where the child's delay begins on the sequence's timeline
    uint32_t index;  // the child record
};
struct SequenceCallback {
    float time;
    std::function<void()> callback;
};

// Sets a tween's value: float tweens, the most common, skip the vec4 wrapper.
using TweenSetter = std::variant<std::function<void(float)>, std::function<void(const glm::vec4&)>>;

struct alignas(64) TweenRecord {
    // Hot: what every update reads, in the first two cache lines.
    uint32_t generation = 1;
    uint32_t parent = kNoParent;
    bool alive = false;
    bool started = false;
    bool playing = true;
    bool backwards = false;
    bool unscaled = false;
    bool hasTarget = false;
    bool hasCurve = false;
    bool completeFired = false;  // as a sequence child: OnComplete already called this pass
    bool hasOnUpdate = false;
    TweenKind kind = TweenKind::Value;
    ValueShape shape = ValueShape::Lerp;  // how a value tween turns progress into a value
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    int loops = 1;         // -1: endless
    float duration = 0.f;  // one loop
    float inverseDuration = 0.f;
    float delayLeft = 0.f;
    float position = 0.f;            // time into the loops, without the delay
    float renderedAt = -1.f;         // as a sequence child: the child position last shown
    float cursor = -1.f;             // sequences: eased local time last shown; -1 before the first pass
    glm::vec4 start{0.f}, end{0.f};  // the resolved ends once started
    TweenSetter setter;

    // Cold: set-up and rarely read.
    std::function<void()> onUpdate;
    glm::vec4 extra{0.f};  // jump height and hops; punch vibrato and elasticity
    float delay = 0.f;
    bool autoKill = true;
    bool relative = false;
    Handle target;
    glm::vec4 from{0.f}, to{0.f};       // as authored
    std::function<glm::vec4()> getter;  // reads the start value when the tween starts
    std::function<void()> onComplete, onKill;
    AnimationCurve curve;
    std::vector<SequenceItem> items;          // sorted by start
    std::vector<SequenceCallback> callbacks;  // sorted by time
    float lastItemStart = 0.f;

    bool IsSequence() const { return kind == TweenKind::Sequence; }
    bool Endless() const { return loops < 0 && parent == kNoParent; }
    int LoopCount() const { return loops < 0 ? 1 : loops; }  // endless loops run once when nested
    float Total() const;                                     // all loops, without the delay; infinity when endless
    float Span() const { return delay + Total(); }           // the room it takes in a sequence
};

class TweenStore {
public:
    static TweenStore& Get();

    TweenId Create(TweenKind kind);
    // A value tween from from to to; getter, when given, replaces from when the tween starts.
    TweenId CreateValue(ValueShape shape, float duration, glm::vec4 from, glm::vec4 to, TweenSetter setter,
                        std::function<glm::vec4()> getter = {});
    TweenRecord* Find(TweenId id);
    TweenRecord& At(uint32_t index) { return chunks_[index / kChunk]->records[index % kChunk]; }

    void Update(float dt, float unscaledDt);
    void Kill(uint32_t index, bool complete, bool silent = false);
    void Complete(uint32_t index);
    void Restart(uint32_t index);
    void KillAll();
    int KillTarget(Handle target, bool complete);
    int ActiveCount();
    // Adopts child into sequence at time; false (and a warning) when it cannot be nested.
    bool Adopt(uint32_t sequence, uint32_t child, float time);

private:
    static constexpr uint32_t kChunk = 256;  // records never move: callbacks may create more
    struct Chunk {
        TweenRecord records[kChunk];
    };
    struct ActiveEntry {
        uint32_t index;
        uint32_t generation;
    };
    // Callbacks may kill or create tweens; slots are reused only once no callback is running.
    struct Guard {
        TweenStore& store;
        explicit Guard(TweenStore& s) : store(s) { ++store.depth_; }
        ~Guard();
    };

    // Advance and Render are the per-frame path of every running tween: inlined into their
    // callers, all in TweenStore.cpp, which defines them.
    [[gnu::always_inline]] inline void Advance(uint32_t index, float dt);
    [[gnu::always_inline]] inline bool Render(uint32_t index, float position, int passBase, bool callbacks);
    void StartRecord(TweenRecord& r);
    void RenderValue(TweenRecord& r, float position, int passBase);
    bool RenderSequence(uint32_t index, float position, int passBase, bool callbacks);
    bool SpanSequence(uint32_t index, float to, int passBase, bool callbacks);
    // Back to the start of a pass without callbacks; the next pass shows every child afresh.
    bool JumpToStart(uint32_t index, int passBase);
    void ResetPass(uint32_t index);
    void ReachEnd(uint32_t index);
    bool Alive(uint32_t index, uint32_t generation) { return At(index).alive && At(index).generation == generation; }
    float Progress(const TweenRecord& r, float t) const;
    void Flush();

    std::vector<std::unique_ptr<Chunk>> chunks_;
    uint32_t size_ = 0;
    std::vector<uint32_t> free_, pendingFree_;
    std::vector<ActiveEntry> active_;
    int depth_ = 0;
    bool compact_ = false;  // active_ holds entries of killed or nested tweens
};

}  // namespace engine::detail
