/*
 * Init records the world position and Update restores it after a shift, such as a parent's move;
 * before Init nothing is held.
 */
#include "enemies/EnemyWayPoint.h"

#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(EnemyWayPoint, engine::Component) {}

void EnemyWayPoint::Init() {
    Position = object().position();
    initialised_ = true;
}

void EnemyWayPoint::Update() {
    if (initialised_ && object().position() != Position) object().SetPosition(Position);
}
