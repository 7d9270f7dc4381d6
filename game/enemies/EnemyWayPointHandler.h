#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Enemy;
class EnemyWayPoint;

// The patrol between two waypoints, with a pause at each end.
class EnemyWayPointHandler : public engine::Component {
public:
    engine::Ref<EnemyWayPoint> WayPointLeft;
    engine::Ref<EnemyWayPoint> WayPointRight;
    bool ToLeft = false;
    std::vector<engine::Ref<EnemyWayPoint>> WayPoints;  // [right, left]
    engine::Ref<EnemyWayPoint> currentPoint;
    engine::Ref<Enemy> enemy;
    bool staying = false;

    void Init(Enemy& owner);
    // On reaching the current point: pause there, then head for the other end.
    void CheckPosition();
    // 0 while pausing, else the side of the current point (+1 right, -1 left).
    float GetAxis() const;
    // x of the current point minus x of this object.
    float GetDistance() const;

private:
    void InitColliders();
    void NextPoint();
    engine::Routine AFK();
};
