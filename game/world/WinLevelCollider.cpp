/*
 * Registers the marker and its collider reference for level data.
 */
#include "world/WinLevelCollider.h"

#include "engine/assets/Reflect.h"
#include "engine/physics/Collider.h"

ENGINE_COMPONENT(WinLevelCollider, engine::Component) { t.Field("collider", &WinLevelCollider::collider); }
