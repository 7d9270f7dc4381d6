/*
 * Initializes the analytics service from a component's Awake; if it is already initialized,
 * nothing more happens.
 */
#include "engine/services/internal/AnalyticsStartup.h"

#include "engine/assets/Reflect.h"
#include "engine/services/AnalyticsService.h"

namespace engine {

void AnalyticsStartup::Awake() { AnalyticsService::Initialize(); }

ENGINE_COMPONENT(AnalyticsStartup, engine::Component) {}

}  // namespace engine
