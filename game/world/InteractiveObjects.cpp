/*
 * Registers the abstract base class, with FloorNumber as its reflected field.
 */
#include "world/InteractiveObjects.h"

#include "engine/assets/Reflect.h"

ENGINE_ABSTRACT_COMPONENT(InteractiveObjects, engine::Component) {
    t.Field("FloorNumber", &InteractiveObjects::FloorNumber);
}
