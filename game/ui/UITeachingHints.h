#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine
class BreakingWall;
class Level;
class Player;

// The first minute's teaching: a hand that shows the drag until the player first moves, then
// one short hint at a time at the first guard, ladder, pipe, wall, trader and card offer, and a
// label at the horde counter when it first grows. Each is shown once for this player and never again (SeenHints).
// A hint goes after showSeconds or at the next touch, and takes no press itself, so it never
// stands between the player (or the bot) and the game; it neither pauses nor changes play.
class UITeachingHints : public engine::Component {
public:
    engine::Ref<engine::SceneObject> dragHint;
    engine::Ref<engine::RectTransform> hand;  // swings across the drag hint
    engine::Ref<engine::SceneObject> guardHint;
    engine::Ref<engine::SceneObject> ladderHint;
    engine::Ref<engine::SceneObject> pipeHint;
    engine::Ref<engine::SceneObject> wallHint;
    engine::Ref<engine::SceneObject> traderHint;
    engine::Ref<engine::SceneObject> cardsHint;
    engine::Ref<engine::SceneObject> hordeHint;
    float showSeconds = 4.f;
    float touchAfterSeconds = 0.6f;  // a touch dismisses only a hint that has been read a moment
    float guardDistance = 8.f;
    float nearDistance = 2.5f;
    float handSwing = 160.f;  // reference pixels either side

protected:
    void Update() override;

private:
    // What makes a hint due; cards and trader hints go as soon as their screen closes.
    enum class Cue { Guard, Ladder, Pipe, Wall, Trader, Cards, Horde };
    struct Hint {
        const char* name;  // as stored in SeenHints
        engine::Ref<engine::SceneObject> UITeachingHints::*object;
        Cue cue;
        bool onlyWhileDue;
    };
    static const Hint kHints[];
    static constexpr int kDrag = 7;  // the drag hand's bit, after the hints'

    bool Seen(int hint) const;
    void MarkSeen(int hint);
    void WatchLevel(Level* level);
    bool Due(Cue cue, const Level& level, const Player& player) const;
    void UpdateDrag(bool running);
    void HideAll();
    engine::SceneObject* ObjectOf(int hint) const;

    engine::Ref<Level> level_;
    std::vector<engine::Ref<BreakingWall>> walls_;  // of level_
    int hordeAtStart_ = 0;                          // the counter when level_ started
    unsigned seen_ = 0;                             // a bit per hint, kDrag for the hand
    int current_ = -1;                              // index into kHints
    float shownFor_ = 0.f;
    float handPhase_ = 0.f;
};
