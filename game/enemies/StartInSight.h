#pragma once
#include <string>
#include <vector>

class LevelsDataSO;
namespace engine {
class SceneObject;
}

// A level rule: no guard may see the player where the level starts it. A guard's sight is swept
// over its whole patrol (from one waypoint to the other) and compared with the player's box.
struct GuardSeeingTheStart {
    std::string guard;  // the guard's object path
    float depth = 0.f;  // how far the swept sight reaches past the near edge of the player's box
};

// Every guard below a level's root (built, not yet initialised) whose swept sight reaches the
// player's starting box, in hierarchy order.
std::vector<GuardSeeingTheStart> GuardsSeeingTheStart(const engine::SceneObject& levelRoot);

// One line per guard of every listed level that sees its start ("levels/level02.json: warning:
// ..."), each level built on its own in a scene of its own and torn down again.
std::vector<std::string> StartInSightWarnings(const LevelsDataSO& levels);
