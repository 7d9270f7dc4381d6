#pragma once
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

class Level;

// The floors of a level and what joins them (ladders both ways, pipes both ways), for the bot to
// plan a walk: which connector to head for next to reach a floor.
class Route {
public:
    struct Connector {
        float x = 0.f;         // where to stand on the floor it leaves from
        int from = 0, to = 0;  // floor indexes
        bool ladder = true;    // false: a pipe end, entered by walking in
        float climb = 0.f;     // +1 up, -1 down (ladders)
    };

    void Build(const Level& level);
    // Index of the floor a world point stands on (the highest surface at or below it).
    int FloorAt(glm::vec3 position) const;
    // The first connector on the way from one floor to another; none when unreachable or equal.
    std::optional<Connector> NextStep(int from, int to) const;
    size_t floorCount() const { return surfaces_.size(); }

private:
    std::vector<float> surfaces_;  // by index, rising
    std::vector<Connector> connectors_;
};
