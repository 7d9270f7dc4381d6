/*
 * Turns a level into a graph the bot can search: floors are ranks in a sorted list of surface
 * heights, and ladders and pipes become one-way connectors between them. Build fills both lists,
 * FloorAt maps a world point to a rank, and NextStep searches the connectors for the next one to
 * take. Floor numbers hold only until the next Build, which starts both lists afresh.
 */
#include "Route.h"

#include <algorithm>
#include <queue>

#include "engine/scene/SceneObject.h"
#include "game/world/Floor.h"
#include "game/world/Ladder.h"
#include "game/world/LadderBottomBorder.h"
#include "game/world/LadderTopBorder.h"
#include "game/world/Level.h"
#include "game/world/Pipe.h"
#include "game/world/PipeTrigger.h"

namespace {
constexpr float kStandTolerance = 0.6f;  // how far above a surface a standing point may be
}

void Route::Build(const Level& level) {
    surfaces_.clear();
    connectors_.clear();
    for (const auto& f : level.Floors)
        if (f) surfaces_.push_back(f->SurfacePosition());
    // Sorted before the connectors are made, because FloorAt takes the last match as the highest
    // floor.
    std::sort(surfaces_.begin(), surfaces_.end());
    for (const auto& f : level.Floors) {
        if (!f) continue;
        for (const auto& l : f->Ladders) {
            if (!l || !l->BottomBorder() || !l->TopBorder()) continue;
            const int bottom = FloorAt(l->BottomBorder()->object().position());
            const int top = FloorAt(l->TopBorder()->object().position() + glm::vec3(0.f, 0.2f, 0.f));
            if (bottom < 0 || top <= bottom) continue;
            const float x = l->HorizontalPosition();
            connectors_.push_back({x, bottom, top, true, 1.f});
            connectors_.push_back({x, top, bottom, true, -1.f});
        }
    }
    for (const auto& p : level.Pipes) {
        if (!p || !p->upTrigger || !p->downTrigger) continue;
        const glm::vec3 low = p->upTrigger->object().position();  // the up ride starts at the lower end
        const glm::vec3 high = p->downTrigger->object().position();
        const int a = FloorAt(low), b = FloorAt(high);
        // A pipe with both ends on one floor joins nothing, and -1 means the level has no
        // surfaces.
        if (a < 0 || b < 0 || a == b) continue;
        connectors_.push_back({low.x, a, b, false, 0.f});
        connectors_.push_back({high.x, b, a, false, 0.f});
    }
}

// With surfaces at 0 and 4, y = 3.5 gives floor 1, since 4 <= 4.1, and y = 3.3 gives floor 0. A
// point below them all still gets floor 0.
int Route::FloorAt(glm::vec3 position) const {
    int found = surfaces_.empty() ? -1 : 0;
    for (size_t i = 0; i < surfaces_.size(); ++i)
        if (surfaces_[i] <= position.y + kStandTolerance) found = int(i);
    return found;
}

std::optional<Route::Connector> Route::NextStep(int from, int to) const {
    if (from == to || from < 0 || to < 0) return std::nullopt;
    // Breadth first over floors; remember the first connector of each path.
    std::vector<int> firstEdge(surfaces_.size(), -1);
    std::vector<bool> seen(surfaces_.size(), false);
    std::queue<int> open;
    seen[size_t(from)] = true;
    open.push(from);
    while (!open.empty()) {
        const int floor = open.front();
        open.pop();
        for (size_t e = 0; e < connectors_.size(); ++e) {
            const Connector& c = connectors_[e];
            if (c.from != floor || seen[size_t(c.to)]) continue;
            seen[size_t(c.to)] = true;
            // Leaving the start, a connector is its own first step; further on, the floor reached
            // inherits the first step of the floor before it.
            firstEdge[size_t(c.to)] = floor == from ? int(e) : firstEdge[size_t(floor)];
            if (c.to == to) return connectors_[size_t(firstEdge[size_t(c.to)])];
            open.push(c.to);
        }
    }
    return std::nullopt;
}
