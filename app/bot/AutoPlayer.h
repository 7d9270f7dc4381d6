#pragma once
#include <cstdio>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "Route.h"

namespace engine {
class SceneObject;
}
class Level;
class Player;

// Plays the game as a player would: only through the joystick axes and taps on UI buttons. It
// reads the scene to decide: walks to the nearest living enemy across floors by ladders and pipes
// and lets the horde fight, or to the exit once it is nearly dead;
// shops at the trader stand while it can afford a grade, picks the best-ranked card when offered,
// and presses next after a win and retry after a loss. Each level result is one printed line.
// The novice mode plays as a new player would: it follows the target arrow (the nearest living
// enemy) wherever it points, never hangs back or runs for the exit when hurt, takes the first
// card offered and never shops.
class AutoPlayer {
public:
    enum class Mode { Play, StandStill, Novice };
    AutoPlayer(Mode mode, int levelBudget) : mode_(mode), levelBudget_(levelBudget) {}

    // Once per frame, before the UI reads the pointer.
    void Drive();
    // The level budget is spent.
    bool done() const { return levelBudget_ >= 0 && results_ >= levelBudget_; }
    int results() const { return results_; }

private:
    struct Goal {
        float x;
        int floor;
        bool stopShort;  // an enemy: stop at fighting distance, let the horde work
    };
    void WatchLevel(Level* level);
    bool TapNamed(const char* name);
    bool TapFirstButton(const char* prefix, bool affordableOnly);
    void Tap(engine::SceneObject& button);
    std::optional<Goal> ChooseGoal(Level& level, Player& player);
    std::optional<Goal> ChooseNoviceGoal(Level& level, Player& player);
    void PrintResult(const Level& level);
    glm::vec2 Steer(Level& level, Player& player, const Goal& goal);
    void SetStick(Player& player, glm::vec2 axes);

    Mode mode_;
    int levelBudget_;
    int results_ = 0;
    Route route_;
    const Level* routeOf_ = nullptr;
    std::optional<Goal> exit_;  // of the level the route was built for
    // Level watch.
    const Level* watched_ = nullptr;
    bool running_ = false;
    int levelNumber_ = 0;
    double startedAt_ = 0.0;
    bool shoppingDone_ = false;
    // Taps: pressed this frame, released the next.
    bool releasePending_ = false;
    glm::vec2 tapAt_{0.f};
    double nextTapAt_ = 0.0;
    // Stuck walking: wait for the horde to clear the way.
    float lastX_ = 0.f;
    double lastProgressAt_ = 0.0;
    double waitUntil_ = 0.0;
    float climbDir_ = 1.f;
};
