/*
 * Registers both pick-up components, whose handlers are empty bodies in their headers.
 */
#include "characters/PickUps.h"

#include "characters/PickUpsController.h"
#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(PickUps, IsPlayerTrigger) {}
ENGINE_COMPONENT(PickUpsController, engine::Component) {}
