/*
 * Looks up the scene's pool controller on first use and remembers it until that component is
 * destroyed, after which the next request searches again.
 */
#include "audio/PoolController.h"

#include "engine/assets/Reflect.h"
#include "engine/scene/Scene.h"

namespace PoolSystem {

PoolController* PoolController::_Instance = nullptr;

PoolController* PoolController::Instance() {
    if (!_Instance && engine::Scene::HasCurrent()) _Instance = engine::Scene::Current().FindFirst<PoolController>();
    return _Instance;
}

void PoolController::OnDestroy() {
    if (_Instance == this) _Instance = nullptr;
}

}  // namespace PoolSystem

ENGINE_COMPONENT(PoolSystem::PoolController, engine::Component) {}
